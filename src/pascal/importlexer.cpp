#include "pascal/importlexer.h"

#include <array>
#include <cctype>

namespace tok {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isWordChar(char c) { return isLetter(c) || isDigit(c); }

std::string lowered(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Symbols of two characters, before the single ones they start with.
constexpr std::array<std::string_view, 15> pairs = {":=", "<=", ">=", "<>", "..", "+=", "-=", "*=", "/=",
                                                    "**", "><", "(.", ".)", "<<", ">>"};
constexpr std::string_view singles = "+-*/=<>[].,():;^@";

class Lexer {
public:
    explicit Lexer(std::string_view text) : s_(text) {}

    LexedProgram run()
    {
        LexedProgram out;
        // A byte order mark is no part of the program.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF")
            pos_ = 3;
        while (!refusal_) {
            Gap gap = skipGap();
            if (refusal_ || pos_ >= s_.size())
                break;
            Token t = next();
            if (refusal_)
                break;
            t.newlineBefore = gap.newline;
            t.onlySpacesBefore = gap.onlySpaces;
            // 'a'#13'b' is one string constant.
            if (t.kind == TokenKind::string && !out.tokens.empty() && out.tokens.back().kind == TokenKind::string
                && out.tokens.back().end == t.begin) {
                Token &prev = out.tokens.back();
                prev.text += t.text;
                prev.end = t.end;
                continue;
            }
            out.tokens.push_back(std::move(t));
        }
        out.end = place_;
        out.refusal = refusal_;
        return out;
    }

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

    void advance()
    {
        const char c = s_[pos_++];
        if (c == '\n') {
            ++place_.line;
            place_.column = 1;
        } else if (!isContinuation(static_cast<unsigned char>(c))) {
            ++place_.column;
        }
    }
    void advance(std::size_t n)
    {
        for (std::size_t i = 0; i < n && pos_ < s_.size(); ++i)
            advance();
    }

    void refuse(SourcePlace at, std::string reason) { refusal_ = ImportRefusal{at, std::move(reason)}; }

    Gap skipGap()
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
    void skipComment(std::string *text = nullptr)
    {
        const SourcePlace start = place_;
        const std::size_t from = pos_;
        if (s_[pos_] == '/') {
            while (pos_ < s_.size() && s_[pos_] != '\n')
                advance();
        } else {
            const bool brace = s_[pos_] == '{';
            const std::string_view open = brace ? "{" : "(*";
            const std::string_view close = brace ? "}" : "*)";
            advance(open.size());
            int depth = 1;
            while (depth > 0) {
                if (pos_ >= s_.size()) {
                    refuse(start, "komentar nije zatvoren");
                    return;
                }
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
            *text = std::string(s_.substr(from, pos_ - from));
    }

    // {$mode delphi}, {$modeswitch nestedcomments-}: whether comments nest from here on.
    void followDirective(const std::string &text)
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
        if (!mode.empty())
            nested_ = mode == "fpc" || mode == "objfpc";
        const std::string sw = word("$modeswitch ");
        if (sw.rfind("nestedcomments", 0) == 0)
            nested_ = sw != "nestedcomments-";
    }

    Token make(TokenKind kind, std::size_t from, SourcePlace at)
    {
        Token t;
        t.kind = kind;
        t.begin = from;
        t.end = pos_;
        t.at = at;
        t.text = std::string(s_.substr(from, pos_ - from));
        if (kind == TokenKind::word)
            t.lower = lowered(t.text);
        return t;
    }

    void digits(bool (*is)(char))
    {
        while (pos_ < s_.size() && is(s_[pos_]))
            advance();
    }

    Token next()
    {
        const std::size_t from = pos_;
        const SourcePlace start = place_;
        const char c = s_[pos_];
        const char c1 = at(pos_ + 1);
        if (c == '{' || (c == '(' && c1 == '*')) {
            // skipGap stops only at a directive among the comments.
            std::string text;
            skipComment(&text);
            followDirective(text);
            return make(TokenKind::directive, from, start);
        }
        if (isLetter(c) || (c == '&' && isLetter(c1))) {
            advance();
            digits(isWordChar);
            return make(TokenKind::word, from, start);
        }
        if (isDigit(c)) {
            digits(isDigit);
            if (at(pos_) == '.' && isDigit(at(pos_ + 1))) {
                advance();
                digits(isDigit);
            }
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
        if (c == '\'') {
            advance();
            for (;;) {
                if (pos_ >= s_.size() || s_[pos_] == '\n' || s_[pos_] == '\r') {
                    refuse(start, "niska nije zatvorena u svom redu");
                    return {};
                }
                if (s_[pos_] == '\'') {
                    advance();
                    if (at(pos_) != '\'')
                        break;
                }
                advance();
            }
            return make(TokenKind::string, from, start);
        }
        if (c == '#' && (isDigit(c1) || (c1 == '$' && isHexDigit(at(pos_ + 2))))) {
            advance(c1 == '$' ? 2 : 1);
            digits(c1 == '$' ? isHexDigit : isDigit);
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
        std::size_t n = 1;
        while (pos_ + n < s_.size() && isContinuation(static_cast<unsigned char>(s_[pos_ + n])))
            ++n;
        refuse(start, "znak \"" + std::string(s_.substr(pos_, n)) + "\" ne moze da stoji ovde u Pascal programu");
        return {};
    }
};

} // namespace

LexedProgram lexPascal(std::string_view text) { return Lexer(text).run(); }

} // namespace tok
