// The words of a block's text, and what a statement reads and writes.
#include "compare/blockwords.h"

#include <gtest/gtest.h>

namespace tok::compare {
namespace {

// Tokens joined, each name marked with a leading "@".
std::string read(const std::string &text)
{
    std::string s;
    for (const Word &w : wordsOf(text))
        s += (s.empty() ? "" : " ") + std::string(w.kind == Word::Kind::name ? "@" : "") + w.text;
    return s;
}

TEST(BlockWords, SpacingCaseAndCommentsGoWordsStay)
{
    const std::pair<const char *, const char *> cases[] = {
        {"S:=S+A", "@s := @s + @a"},
        {"  s :=   s + a  ", "@s := @s + @a"},
        {"x Div 2 MOD y", "@x div 2 mod @y"},
        {"i := 1 To n", "@i := 1 to @n"},
        {"a[i] <= b.c", "@a [ @i ] <= @b . @c"},
        {"x := 1.5e-3 + $FF + 2..3", "@x := 1.5e-3 + $ff + 2 .. 3"},
        {"'Zbir je: ', S", "'zbir je: ' , @s"},
        {"'it''s'#13#10'x'", "'it''s'#13#10'x'"},
        {"x {komentar} + (* jos *) y // kraj", "@x + @y"},
        {"sqrt(Integer(x)) <> TRUE", "sqrt ( integer ( @x ) ) <> true"},
        {"'nezatvoren", "'nezatvoren"},
        {"x { nezatvoren", "@x { nezatvoren"}, // the rest, as one word
        {"x + #", "@x + #"},
        {"&Begin := 1", "@begin := 1"},
        {"", ""},
    };
    for (const auto &[text, words] : cases)
        EXPECT_EQ(read(text), words) << text;
}

TEST(BlockWords, StatementsThatMayChangePlaces)
{
    auto effects = [](oblici kind, const char *text) {
        TBlok b;
        b.oblik = kind;
        b.brred = 1;
        b.lines[0] = text;
        return effectsOf(b, Signatures{{"zameni", {ParameterMode::var, ParameterMode::var}}});
    };
    const oblici assign = oblici::prav, in = oblici::ulaz, out = oblici::izlaz;
    struct Case {
        oblici a;
        const char *first;
        oblici b;
        const char *second;
        bool dependent;
    };
    const Case cases[] = {
        {assign, "s := 0", assign, "p := 1", false},
        {assign, "s := 0", assign, "s := s + 1", true},   // writes what the other writes
        {assign, "s := n", in, "n", true},                // reads what the input writes
        {in, "n", assign, "s := 0", false},
        {in, "a", in, "b", true},                         // input keeps its order
        {out, "a", out, "b", true},                       // so does output
        {out, "s", assign, "p := 1", false},
        {out, "s", assign, "s := 1", true},
        {in, "a[i]", assign, "i := 2", true},             // the index is read
        {assign, "a[i] := 0", assign, "a[j] := 1", true}, // one array
        {assign, "inc(x)", assign, "y := x", true},       // inc reads and writes x
        {assign, "inc(x)", assign, "y := 1", false},
        {assign, "zameni(a, b)", assign, "c := 1", true}, // the program's own routine may touch anything
        {assign, "if x > 0 then y := 1", assign, "z := 2", true},
        {assign, "x := (", assign, "z := 2", true},       // what cannot be read
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        EXPECT_EQ(dependent(effects(c.a, c.first), effects(c.b, c.second)), c.dependent);
        EXPECT_EQ(dependent(effects(c.b, c.second), effects(c.a, c.first)), c.dependent);
    }
}

} // namespace
} // namespace tok::compare
