#pragma once
// The words of a block's text as a comparison sees them, read by the
// import's lexer: the names the program chose, the language's own words
// (reserved words and standard names: two solutions that both call sqrt
// agree on it), numbers, strings and symbols, with spaces and letter case
// gone. And what a statement reads and writes, from the shared reader of
// block texts, to tell whether two statements may change places.
#include "model/tblok.h"
#include "pascal/nameuses.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tok::compare {

struct Word {
    enum class Kind : std::uint8_t { name, language, number, string, symbol };
    Kind kind = Kind::symbol;
    std::string text; // lower case
};

// The words of `text`; what the lexer cannot read (an unclosed string or
// comment) is one word of the rest as written, so any text gives words.
std::vector<Word> wordsOf(std::string_view text);

// What a statement block reads and writes. `opaque`: it may touch anything
// (a call of the program's own routines, Pascal the reader does not take
// apart), so nothing moves across it. Input and output count as writes of
// "#ulaz" and "#izlaz", so that their order stays.
struct Effects {
    std::vector<std::string> reads;
    std::vector<std::string> writes;
    bool opaque = false;
};
Effects effectsOf(const TBlok &block, const Signatures &routines);

// Two statements whose order matters.
bool dependent(const Effects &a, const Effects &b);

} // namespace tok::compare
