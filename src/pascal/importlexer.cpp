/*
 * Cuts a Pascal program into tokens on demand, one for each call of next(). A call first skips
 * blanks and comments, then reads one token, and every byte passed goes through advance(), which
 * keeps the line and column and enforces the size limits. A refusal is kept rather than thrown:
 * the first one stays, and from then on next() gives nothing. Directives come out as tokens, but
 * they also decide whether the comments after them nest.
 */
#include "pascal/importlexer.h"

#include <array>
#include <cctype>

namespace tok {
namespace {

// In UTF-8 a byte 10xxxxxx goes on a character begun earlier, so it takes no column of its own.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
// The cast matters: the <cctype> functions are undefined for a negative char, which a byte above
// 127 can be.
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isWordChar(char c) { return isLetter(c) || isDigit(c); }
char lowerOf(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string lowered(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = lowerOf(c);
    return out;
}

// Symbols of two characters, before the single ones they start with.
constexpr std::array<std::string_view, 15> pairs = {":=", "<=", ">=", "<>", "..", "+=", "-=", "*=", "/=",
                                                    "**", "><", "(.", ".)", "<<", ">>"};
constexpr std::string_view singles = "+-*/=<>[].,():;^@";

} // namespace

std::string tooLargeProgramReason()
{
    return "program je duzi od " + std::to_string(maxPascalBytes) + " bajtova; toliki se ne uvozi";
}

std::string Token::lower() const { return kind == TokenKind::word ? lowered(text) : std::string(text); }

bool Token::is(std::string_view keyword) const
{
    // Only the token's letters are lowered, so a `keyword` with a capital in it never matches.
    if (kind != TokenKind::word || text.size() != keyword.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (lowerOf(text[i]) != keyword[i])
            return false;
    return true;
}

PascalLexer::PascalLexer(std::string_view text) : s_(text)
{
    // A byte order mark is no part of the program.
    if (s_.substr(0, 3) == "\xEF\xBB\xBF")
        pos_ = 3;
}

std::optional<Token> PascalLexer::next()
{
    if (refusal_)
        return std::nullopt;
    const Gap gap = skipGap();
    if (refusal_ || pos_ >= s_.size())
        return std::nullopt;
    Token t = token();
    // A refused token() hands back an empty token, which must not reach the caller.
    if (refusal_)
        return std::nullopt;
    t.newlineBefore = gap.newline;
    t.onlySpacesBefore = gap.onlySpaces;
    return t;
}

void PascalLexer::advance()
{
    if (pos_ >= s_.size())
        return;
    const char c = s_[pos_];
    const bool startsCharacter = !isContinuation(static_cast<unsigned char>(c));
    // A limit stops the text where it is crossed: every loop then meets its end.
    if (pos_ >= maxPascalBytes) {
        // Only a byte past the limit gets here, so a text of exactly maxPascalBytes is still read
        // whole. Cutting s_ at pos_ makes at() give '\0' and ends the loops that test s_.size().
        refuse(place_, tooLargeProgramReason());
        s_ = s_.substr(0, pos_);
        return;
    }
    // Columns start at 1, so character 16384 of a line passes and the next is refused. Line ends
    // are exempt, so a full line can still be closed.
    if (startsCharacter && c != '\n' && c != '\r' && place_.column > maxPascalLineLength) {
        refuse(place_, "red je duzi od " + std::to_string(maxPascalLineLength) + " znakova");
        s_ = s_.substr(0, pos_);
        return;
    }
    ++pos_;
    if (c == '\n') {
        ++place_.line;
        place_.column = 1;
    } else if (startsCharacter) {
        ++place_.column;
    }
}

void PascalLexer::advance(std::size_t n)
{
    for (std::size_t i = 0; i < n && pos_ < s_.size(); ++i)
        advance();
}

void PascalLexer::refuse(SourcePlace at, std::string reason)
{
    // The first reason stands; what follows from it says nothing new.
    if (!refusal_)
        refusal_ = ImportRefusal{at, std::move(reason)};
}

PascalLexer::Gap PascalLexer::skipGap()
{
    Gap gap;
    while (pos_ < s_.size()) {
        const char c = s_[pos_];
        if (c == '\n') {
            gap.newline = true;
            gap.onlySpaces = false;
            advance();
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            if (c != ' ')
                gap.onlySpaces = false;
            advance();
        } else if (c == '{' || (c == '(' && at(pos_ + 1) == '*') || (c == '/' && at(pos_ + 1) == '/')) {
            // A directive is left unread for token() to take. The second character of "(*" is
            // known by now, so the '$' is looked for in the third.
            const bool directive = (c == '{' && at(pos_ + 1) == '$') || (c == '(' && at(pos_ + 2) == '$');
            if (directive)
                return gap;
            skipComment();
            if (refusal_)
                return gap;
            gap.onlySpaces = false;
        } else {
            return gap;
        }
    }
    return gap;
}

// A comment from pos_, which starts one; its text when `text` is given.
void PascalLexer::skipComment(std::string_view *text)
{
    const SourcePlace start = place_;
    const std::size_t from = pos_;
    if (s_[pos_] == '/') {
        // The line end stays unread, so skipGap meets it next and marks the gap as a new line.
        while (pos_ < s_.size() && s_[pos_] != '\n')
            advance();
    } else {
        const bool brace = s_[pos_] == '{';
        const std::string_view open = brace ? "{" : "(*";
        const std::string_view close = brace ? "}" : "*)";
        // The opening is passed before a closing is looked for, so the '*' in "(*)" does not serve
        // both.
        advance(open.size());
        std::size_t depth = 1;
        while (depth > 0) {
            // This is also reached when advance() has cut the text at a limit; refuse() then keeps
            // the limit's reason.
            if (pos_ >= s_.size()) {
                refuse(start, "komentar nije zatvoren");
                return;
            }
            // Only the kind that opened the comment counts. With nesting, "{a{b}c}" goes through
            // depths 1, 2, 1, 0; without it the comment ends after "b}".
            if (s_.substr(pos_, close.size()) == close) {
                advance(close.size());
                --depth;
            } else if (nested_ && s_.substr(pos_, open.size()) == open) {
                advance(open.size());
                ++depth;
            } else {
                advance();
            }
        }
    }
    if (text)
        *text = s_.substr(from, pos_ - from);
}

// {$mode delphi}, {$modeswitch nestedcomments-}: whether comments nest from here on.
void PascalLexer::followDirective(std::string_view text)
{
    const std::string d = lowered(text);
    auto word = [&d](std::string_view name) {
        const std::size_t at = d.find(name);
        if (at == std::string::npos)
            return std::string();
        std::size_t i = at + name.size();
        while (i < d.size() && d[i] == ' ')
            ++i;
        std::string w;
        while (i < d.size() && (isWordChar(d[i]) || d[i] == '+' || d[i] == '-'))
            w += d[i++];
        return w;
    };
    const std::string mode = word("$mode ");
    // The space in "$mode " keeps "$modeswitch" from matching here. "{$mode delphi}" gives
    // "delphi" and turns nesting off, as does any mode but the two named.
    if (!mode.empty())
        nested_ = mode == "fpc" || mode == "objfpc";
    const std::string sw = word("$modeswitch ");
    // word() keeps a trailing sign, so "nestedcomments" and "nestedcomments+" turn nesting on and
    // only "nestedcomments-" turns it off.
    if (sw.rfind("nestedcomments", 0) == 0)
        nested_ = sw != "nestedcomments-";
}

// The token ends at pos_, so its characters must be consumed first, and `at` must be saved before
// that. Offsets fit 32 bits because pos_ never passes maxPascalBytes.
Token PascalLexer::make(TokenKind kind, std::size_t from, SourcePlace at) const
{
    Token t;
    t.kind = kind;
    t.begin = static_cast<std::uint32_t>(from);
    t.end = static_cast<std::uint32_t>(pos_);
    t.at = at;
    t.text = std::string(s_.substr(from, pos_ - from));
    return t;
}

// Takes the run of characters that `is` accepts, possibly none; words and hexadecimal numbers are
// read with it too.
void PascalLexer::digits(bool (*is)(char))
{
    while (pos_ < s_.size() && is(s_[pos_]))
        advance();
}

// One piece of a string constant from pos_: 'quoted' or #13; false once refused.
bool PascalLexer::stringPiece()
{
    const SourcePlace start = place_;
    if (s_[pos_] == '#') {
        const bool hex = at(pos_ + 1) == '$';
        advance(hex ? 2 : 1);
        digits(hex ? isHexDigit : isDigit);
        return !refusal_;
    }
    advance();
    for (;;) {
        if (pos_ >= s_.size() || s_[pos_] == '\n' || s_[pos_] == '\r') {
            refuse(start, "niska nije zatvorena u svom redu");
            return false;
        }
        // In 'it''s' the quote after "it" is followed by another, so the advance below takes that
        // one and the string goes on. A quote followed by anything else closes it.
        if (s_[pos_] == '\'') {
            advance();
            if (at(pos_) != '\'')
                return !refusal_;
        }
        advance();
    }
}

Token PascalLexer::token()
{
    const std::size_t from = pos_;
    const SourcePlace start = place_;
    const char c = s_[pos_];
    const char c1 = at(pos_ + 1);
    if (c == '{' || (c == '(' && c1 == '*')) {
        // skipGap stops only at a directive among the comments.
        std::string_view text;
        skipComment(&text);
        followDirective(text);
        return make(TokenKind::directive, from, start);
    }
    // The '&' stays in the text, so "&begin" is a word that is("begin") does not match.
    if (isLetter(c) || (c == '&' && isLetter(c1))) {
        advance();
        digits(isWordChar);
        return make(TokenKind::word, from, start);
    }
    if (isDigit(c)) {
        digits(isDigit);
        // A point counts only before a digit: "1..5" gives 1, ".." and 5.
        if (at(pos_) == '.' && isDigit(at(pos_ + 1))) {
            advance();
            digits(isDigit);
        }
        // The exponent needs a digit, directly or after a sign, so in "2else" the number is 2.
        // advance(2) takes the 'e' with the sign or first digit.
        if ((at(pos_) == 'e' || at(pos_) == 'E')
            && (isDigit(at(pos_ + 1)) || ((at(pos_ + 1) == '+' || at(pos_ + 1) == '-') && isDigit(at(pos_ + 2))))) {
            advance(2);
            digits(isDigit);
        }
        return make(TokenKind::number, from, start);
    }
    if ((c == '$' && isHexDigit(c1)) || (c == '%' && (c1 == '0' || c1 == '1'))
        || (c == '&' && c1 >= '0' && c1 <= '7')) {
        advance();
        digits(c == '$' ? isHexDigit : isDigit);
        return make(TokenKind::number, from, start);
    }
    // A '#' without a digit after it starts no string and is refused at the end of token().
    auto startsString = [this](std::size_t i) {
        return at(i) == '\'' || (at(i) == '#' && (isDigit(at(i + 1)) || (at(i + 1) == '$' && isHexDigit(at(i + 2)))));
    };
    if (startsString(pos_)) {
        // 'a'#13'b' is one string constant: its pieces are taken together.
        while (startsString(pos_))
            if (!stringPiece())
                return {};
        return make(TokenKind::string, from, start);
    }
    for (std::string_view p : pairs)
        if (s_.substr(pos_, 2) == p) {
            advance(2);
            return make(TokenKind::symbol, from, start);
        }
    if (singles.find(c) != std::string_view::npos) {
        advance();
        return make(TokenKind::symbol, from, start);
    }
    // The whole UTF-8 character is gathered, so the message does not quote half of one.
    std::size_t n = 1;
    while (pos_ + n < s_.size() && isContinuation(static_cast<unsigned char>(s_[pos_ + n])))
        ++n;
    refuse(start, "znak \"" + std::string(s_.substr(pos_, n)) + "\" ne moze da stoji ovde u Pascal programu");
    return {};
}

LexedProgram lexPascal(std::string_view text)
{
    LexedProgram out;
    PascalLexer lexer(text);
    while (std::optional<Token> t = lexer.next())
        out.tokens.push_back(*t);
    // Read after the loop, since the lexer's place moves with each token. After a refusal the
    // tokens read before it stay in the result, so `refusal` tells whether they are the whole
    // program.
    out.end = lexer.end();
    out.refusal = lexer.refusal();
    return out;
}

} // namespace tok
