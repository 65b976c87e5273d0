#pragma once
// The words of a block's text as a comparison sees them: names, language
// words, numbers, strings and symbols, with spaces and letter case gone.
// Only what is written is read here, never what a name means: roles come
// from where the names stand in the two diagrams (renaming.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tok::compare {

struct TextToken {
    enum class Kind : std::uint8_t {
        name,   // a name the program chose: a variable, a routine
        word,   // a reserved word or a name the language gives (div, integer, sqrt)
        number,
        string, // a quoted text or a #13 character code
        symbol, // an operator or a bracket
    };
    Kind kind = Kind::symbol;
    std::string text; // lower case outside quotes; a string keeps its quotes
};

// The tokens of `text`; comments are left out and an unclosed quote or
// comment runs to the end, so any text gives tokens and nothing fails.
std::vector<TextToken> tokensOf(std::string_view text);

// The tokens joined by single spaces: equal for texts that differ only in
// spacing and letter case.
std::string joinTokens(const std::vector<TextToken> &tokens);

// What a simple statement reads and writes, to tell whether two of them may
// change places. `opaque`: it may touch anything (a call, a statement that
// is no assignment), so nothing moves across it. Input and output count as
// writes of "#ulaz" and "#izlaz", so their order stays.
struct Effects {
    std::vector<std::string> reads;
    std::vector<std::string> writes;
    bool opaque = false;
};

enum class StatementKind : std::uint8_t { assignment, input, output, call };
Effects effectsOf(StatementKind kind, const std::vector<TextToken> &tokens);

// Two statements whose order matters.
bool dependent(const Effects &a, const Effects &b);

} // namespace tok::compare
