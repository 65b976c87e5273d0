#pragma once
// What the reader of block texts stands on: the import lexer's tokens of one
// text, a place in them, and the errors told about them (the first of each
// piece, as the rest follow from it), with a bound on how deep the reading
// goes, so that no text can run it out of stack.
#include "pascal/importlexer.h"
#include "pascal/syntaxtree.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tok {

// Words that cannot stand where a name or a value does.
bool isReservedWord(std::string_view lower);
// A word's name as Pascal compares it: lower case, without a leading "&".
std::string loweredName(const Token &t);
inline std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A text's tokens, read from wherever it stands in a block's text.
struct Tokens {
    std::vector<Token> tokens;
    SourceSpan end;
    bool refused = false;
};

// The tokens of `text` standing at byte `offset`, line `line` of a block's
// text. A character no token starts with, or an unclosed string or comment,
// is an error there, and then none of the text is read.
Tokens tokensOf(std::string_view text, std::size_t offset, int line, std::vector<SyntaxError> &errors);

class TokenCursor {
public:
    // When the lexer refused the text, it said so, and nothing more is told.
    TokenCursor(Tokens tokens, std::vector<SyntaxError> &errors)
        : t_(std::move(tokens.tokens)), end_(tokens.end), errors_(errors), silent_(tokens.refused)
    {
    }

    bool atEnd() const { return i_ >= t_.size(); }

protected:
    // Deeper than any text a person types; a deeper one is refused before
    // the reader's recursion, or the tree's, could run out of stack.
    static constexpr int deepest = 500;

    std::vector<Token> t_;
    SourceSpan end_;
    std::vector<SyntaxError> &errors_;
    bool silent_ = false;
    std::size_t i_ = 0;
    int depth_ = 0;
    // Only the first error of each piece is told: the rest follow from it.
    bool pieceFailed_ = false;

    const Token *peek(std::size_t ahead = 0) const { return i_ + ahead < t_.size() ? &t_[i_ + ahead] : nullptr; }
    bool is(std::string_view word, std::size_t ahead = 0) const { return peek(ahead) && peek(ahead)->is(word); }
    bool isSymbol(std::string_view s, std::size_t ahead = 0) const { return peek(ahead) && peek(ahead)->isSymbol(s); }
    bool isOpenBracket() const { return isSymbol("[") || isSymbol("(."); }
    bool isCloseBracket() const { return isSymbol("]") || isSymbol(".)"); }

    SourceSpan spanOf(const Token &t) const { return {t.at, t.begin, t.end}; }
    SourceSpan here() const { return atEnd() ? end_ : spanOf(t_[i_]); }

    // From token `from` to the last one taken.
    SourceSpan spanFrom(std::size_t from) const
    {
        if (from >= t_.size())
            return end_;
        SourceSpan s = spanOf(t_[from]);
        if (i_ > from)
            s.end = t_[std::min(i_, t_.size()) - 1].end;
        return s;
    }

    void startPiece() { pieceFailed_ = false; }

    void fail(const SourceSpan &at, std::string reason)
    {
        if (silent_ || pieceFailed_)
            return;
        pieceFailed_ = true;
        errors_.push_back({at, std::move(reason)});
    }

    void expected(std::string_view what)
    {
        if (atEnd())
            fail(here(), "ocekuje se " + quoted(what) + ", a tekst se ovde zavrsava");
        else
            fail(here(), "ocekuje se " + quoted(what) + " umesto " + quoted(peek()->text));
    }

    void expectSymbol(std::string_view s)
    {
        if (isSymbol(s))
            ++i_;
        else
            expected(s);
    }

    // The text must end here.
    void finish()
    {
        if (atEnd())
            return;
        fail(here(), "ovde ne moze da stoji " + quoted(peek()->text));
        skipToEnd();
    }

    void skipToEnd() { i_ = t_.size(); }

    void skipPast(std::string_view symbol)
    {
        int depth = 0;
        while (!atEnd()) {
            const Token &t = t_[i_++];
            if (t.isSymbol("(") || t.isSymbol("[") || t.is("record"))
                ++depth;
            else if (t.isSymbol(")") || t.isSymbol("]") || t.is("end"))
                depth = std::max(depth - 1, 0);
            else if (depth == 0 && t.isSymbol(symbol))
                return;
        }
    }

    Expression invalidAt(const SourceSpan &at) const
    {
        Expression e;
        e.span = at;
        return e;
    }

    // Whether a factor cannot start here: what ends an expression.
    bool endsExpression() const
    {
        const Token *t = peek();
        if (!t)
            return true;
        if (t->kind == TokenKind::symbol)
            return t->text == ")" || t->text == "]" || t->text == ".)" || t->text == "," || t->text == ":"
                || t->text == ";" || t->text == ".." || t->text == ":=";
        return t->kind == TokenKind::word
            && (t->is("to") || t->is("downto") || t->is("do") || t->is("then") || t->is("of") || t->is("else")
                || t->is("end") || t->is("until"));
    }

    // Keeps the reader's recursion bounded whatever the text.
    struct Deeper {
        TokenCursor &r;
        explicit Deeper(TokenCursor &reader) : r(reader) { ++r.depth_; }
        ~Deeper() { --r.depth_; }
        Deeper(const Deeper &) = delete;
        Deeper &operator=(const Deeper &) = delete;
    };

    // Each operator of a chain (a + b + c) is one level more of the tree
    // below it, so it counts as a nesting does.
    class Chain {
    public:
        explicit Chain(TokenCursor &r) : r_(r) {}
        ~Chain() { r_.depth_ -= links_; }
        Chain(const Chain &) = delete;
        Chain &operator=(const Chain &) = delete;
        bool longer()
        {
            ++links_;
            ++r_.depth_;
            return r_.deepEnough();
        }

    private:
        TokenCursor &r_;
        int links_ = 0;
    };

    // Whether the tree may grow deeper here; when not, the rest of the text
    // is refused.
    bool deepEnough()
    {
        if (depth_ <= deepest)
            return true;
        fail(here(), "izraz je previse slozen");
        skipToEnd();
        return false;
    }
};

} // namespace tok
