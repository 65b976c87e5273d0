#pragma once
// The first step of "Uvezi Pascal...": a program's text as tokens, by Free
// Pascal's rules. Keywords are matched without regard to case, strings
// double their quotes, and `{ }`, `(* *)` and `//` comments go, except
// directives (`{$mode objfpc}`), which come as tokens of their own.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tok {

// What the import takes at most, far above any program written by hand; past
// either, the program is refused where it crosses the limit, so that a huge
// or hostile file costs neither time nor memory.
inline constexpr std::size_t maxPascalBytes = std::size_t{1} << 20;
inline constexpr int maxPascalLineLength = 16384; // characters

// Why a text longer than maxPascalBytes is refused.
std::string tooLargeProgramReason();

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

enum class TokenKind : std::uint8_t { word, number, string, symbol, directive };

struct Token {
    TokenKind kind = TokenKind::symbol;
    // A line end lies between the token before and this one.
    bool newlineBefore = false;
    // Only spaces between them, no tab, line end or comment.
    bool onlySpacesBefore = true;
    // Byte offsets into the text: [begin, end).
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    SourcePlace at;
    // As written.
    std::string text;

    // A word in lower case, for matching keywords.
    std::string lower() const;
    // A word that is `keyword` (lower case) in any case.
    bool is(std::string_view keyword) const;
    bool isSymbol(std::string_view symbol) const { return kind == TokenKind::symbol && text == symbol; }
};

// The tokens of a text one at a time, so that a program refused early is
// never read to its end.
class PascalLexer {
public:
    explicit PascalLexer(std::string_view text);

    // The next token; none at the end of the text or once it is refused.
    std::optional<Token> next();
    // Why the text cannot be read on: an unclosed comment or string, a
    // character no Pascal token starts with, a limit crossed.
    const std::optional<ImportRefusal> &refusal() const { return refusal_; }
    // Where the text ends, once next() gave none.
    SourcePlace end() const { return place_; }

private:
    struct Gap {
        bool newline = false, onlySpaces = true;
    };

    std::string_view s_;
    std::size_t pos_ = 0;
    SourcePlace place_;
    std::optional<ImportRefusal> refusal_;
    // Free Pascal's own modes nest comments of one kind; Delphi's and Turbo
    // Pascal's do not.
    bool nested_ = true;

    char at(std::size_t i) const { return i < s_.size() ? s_[i] : '\0'; }
    void advance();
    void advance(std::size_t n);
    void refuse(SourcePlace at, std::string reason);
    Gap skipGap();
    void skipComment(std::string_view *text = nullptr);
    void followDirective(std::string_view text);
    Token make(TokenKind kind, std::size_t from, SourcePlace at) const;
    void digits(bool (*is)(char));
    Token token();
    bool stringPiece();
};

struct LexedProgram {
    std::vector<Token> tokens;
    // Where the text ends, for a refusal at its end.
    SourcePlace end;
    std::optional<ImportRefusal> refusal;
};

// The tokens of `text` (UTF-8), which must outlive them. An unclosed comment
// or string, or a character no Pascal token starts with, is refused where it
// begins; a text past the limits above, where it crosses them.
LexedProgram lexPascal(std::string_view text);

} // namespace tok
