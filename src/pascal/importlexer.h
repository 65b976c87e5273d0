#pragma once
// The first step of "Uvezi Pascal...": a program's text as tokens, by Free
// Pascal's rules. Keywords are matched without regard to case, strings
// double their quotes, and `{ }`, `(* *)` and `//` comments go, except
// directives (`{$mode objfpc}`), which come as tokens of their own.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tok {

// Where in the program text something is, 1-based; the column counts
// characters, not bytes.
struct SourcePlace {
    int line = 1;
    int column = 1;
};

// Why a program cannot be imported, and where.
struct ImportRefusal {
    SourcePlace at;
    std::string reason;
};

enum class TokenKind { word, number, string, symbol, directive };

struct Token {
    TokenKind kind = TokenKind::symbol;
    // As written; for a word also in lower case, for matching keywords.
    std::string text;
    std::string lower;
    // Byte offsets into the text: [begin, end).
    std::size_t begin = 0;
    std::size_t end = 0;
    SourcePlace at;
    // A line end lies between the token before and this one.
    bool newlineBefore = false;
    // Only spaces between them, no tab, line end or comment.
    bool onlySpacesBefore = true;

    bool is(std::string_view keyword) const { return kind == TokenKind::word && lower == keyword; }
    bool isSymbol(std::string_view symbol) const { return kind == TokenKind::symbol && text == symbol; }
};

struct LexedProgram {
    std::vector<Token> tokens;
    // Where the text ends, for a refusal at its end.
    SourcePlace end;
    std::optional<ImportRefusal> refusal;
};

// The tokens of `text` (UTF-8). An unclosed comment or string, or a
// character no Pascal token starts with, is refused where it begins.
LexedProgram lexPascal(std::string_view text);

} // namespace tok
