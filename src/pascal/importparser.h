#pragma once
// The second step of "Uvezi Pascal...": a program's tokens as the statements
// the editor draws, each with the text its block takes. What the editor can
// draw is read in any layout a person writes it: the main program and
// procedures and functions beside it, with assignments and calls, if, case,
// while, for, repeat and begin ... end. Anything else is refused where it
// stands.
#include "pascal/importlexer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tok {

// How deep statements, parentheses and brackets may nest, the same in every
// build: far above any program written by hand, and well within the stack
// that the parser and the walks over what it gives take for each level.
inline constexpr int maxPascalNesting = 300;

struct PascalCaseBranch;

// One statement: a block, or a structure of blocks.
struct PascalStatement {
    enum class Kind { statement, input, output, call, ifThen, ifThenElse, caseOf, whileDo, forDo, repeatUntil };
    Kind kind = Kind::statement;
    SourcePlace at;
    // A statement's text as one typed line (of an input or output, what
    // stands between its parentheses); a head's, one typed line for each line
    // of the program it stands on.
    std::vector<std::string> text;
    // A loop's body, the "Da" branch of a condition; the "Ne" branch.
    std::vector<PascalStatement> body;
    std::vector<PascalStatement> otherwise;
    std::vector<PascalCaseBranch> branches;
    // The name a statement starts with when it is no more than a name and
    // its arguments, in lower case: it calls that routine.
    std::string callee;
};

struct PascalCaseBranch {
    SourcePlace at;
    std::vector<std::string> labels;
    std::vector<PascalStatement> body;
};

struct PascalRoutine {
    bool function = false;
    SourcePlace at;
    // What follows "procedure " or "function ": the heading without its last
    // ";", then the routine's own declarations, as one line.
    std::string heading;
    std::vector<PascalStatement> body;
};

struct ParsedPascal {
    // The main program's declarations as lines of text ("uses", "const",
    // "type", "var", directives, forward headings), in the program's order.
    std::vector<std::string> declarations;
    // In the program's order.
    std::vector<PascalRoutine> routines;
    std::vector<PascalStatement> main;
    std::optional<ImportRefusal> refusal;
};

// The program in `text`, or the first thing in it that cannot be imported,
// in the order of the text: the text is read only as far as that.
ParsedPascal parsePascal(std::string_view text);

} // namespace tok
