#pragma once
// What "Proveri algoritam" knows of a program before its rules look at it:
// each block's text read by the one reader with the names it uses, each
// diagram's structure as the block menu built it, which names are variables
// and of which scope, and what each routine may give a value to.
#include "editing/fragment.h"
#include "model/editor.h"
#include "pascal/nameuses.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tok {

// What the rules ask of one block; its tree itself is not kept, a document
// of many blocks would hold it all at once.
struct BlockFacts {
    const TBlok *block = nullptr;
    bool readable = true; // the reader found no error in its text
    std::vector<NameUse> uses;
    // A for head's variable, when it is a plain name.
    std::optional<Identifier> forVariable;
    // Pascal the reader does not take apart (an if typed into a statement
    // block): it may read and give a value to anything.
    bool opaque = false;
    // Where a path through it goes on: break and continue leave the loop's
    // sequence, exit the routine (with its result when `exitValue`), halt
    // the program. A loop that holds any of them may end without its condition.
    enum class PathEnd : std::uint8_t { none, loop, routine, program };
    PathEnd pathEnd = PathEnd::none;
    bool exitValue = false;
};

using NameSet = std::set<std::string, std::less<>>;

struct DiagramFacts {
    std::int64_t index = 0;
    std::vector<BlockFacts> blocks; // in list order
    // Its blocks after the first, as the block menu built them; `record`
    // indexes `blocks`. Empty when the diagram's blocks are no such run.
    std::vector<Piece> body;
    bool structured = false;
    bool routine = false;  // a procedure or function: its own scope
    bool function = false;
    std::string name;      // the routine's, in lower case
    std::string nameText;  // as written
    NameSet parameters, localVariables, localOthers; // others: constants, types, enumeration values
    NameSet initialized; // given a value before its first block runs: parameters, variables with an initial value
    bool opaque = false; // a block of it is
    // For each name, the blocks that may give it a value, in list order; the
    // blocks where a path ends. A structure's blocks stand together in the
    // list, so what its body does is a search in these, not a walk of it.
    std::map<std::string, std::vector<std::size_t>, std::less<>> givers;
    std::vector<std::size_t> pathEnds;

    const BlockFacts &at(std::size_t record) const { return blocks.at(record); }
    // The first block of [first, last] that may give `name` a value.
    std::optional<std::size_t> firstGiver(const std::string &name, std::size_t first, std::size_t last) const;
    bool endsPathWithin(std::size_t first, std::size_t last) const;
};

// The last block of a structure's body, the blocks after its head: before
// its end block (the until block of a repeat), or what it holds last. The
// head itself when the body is empty.
std::size_t lastInBody(const Piece &piece);

struct ProgramFacts {
    Signatures signatures;
    NameSet routines;
    NameSet globalVariables, globalOthers, globalInitialized; // as the main program's declarations say
    // The program uses units: a name nothing here declares may be one of theirs.
    bool usesUnits = false;
    std::vector<DiagramFacts> diagrams;
    // For each routine, the names outside it that it, or a routine it calls,
    // may give a value to.
    std::map<std::string, NameSet, std::less<>> routineWrites;

    // `name`, used in `d`, is a variable there: declared one, or declared as
    // nothing at all where no unit could declare it (a standard name, a
    // routine, a constant and a type are not).
    bool isVariable(const DiagramFacts &d, const std::string &name) const;
    bool isLocal(const DiagramFacts &d, const std::string &name) const;
    // What a use gives a value to: itself when it writes, and whatever the
    // routine it calls may (none for a use that only reads).
    NameSet givenValues(const NameUse &use) const;
};

// The facts of `editor`'s document, whose main program declares
// `declarations` (the lines typed after the program line).
ProgramFacts programFacts(const Editor &editor, const std::vector<std::string> &declarations);

bool givesValue(Access a);
bool readsValue(Access a);

} // namespace tok
