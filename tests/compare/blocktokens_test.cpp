// The words of a block's text, and what a statement reads and writes.
#include "compare/blocktokens.h"

#include <gtest/gtest.h>

namespace tok::compare {
namespace {

// Tokens joined, each name marked with a leading "@".
std::string read(const std::string &text)
{
    std::string s;
    // No space goes before the first token, since s is still empty then, so a text without tokens
    // reads as "".
    for (const TextToken &t : tokensOf(text))
        s += (s.empty() ? "" : " ") + std::string(t.kind == TextToken::Kind::name ? "@" : "") + t.text;
    return s;
}

TEST(BlockTokens, SpacingCaseAndCommentsGoWordsStay)
{
    // Each row pairs a text with what read() makes of it. An unclosed brace swallows the rest,
    // while an unclosed quote stays as one token. Quoted text is lowered too, so literals that
    // differ only in letter case read alike. "2..3" must split at the range sign and not read "2."
    // as a number.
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
        {"x { nezatvoren", "@x"},
        {"#", "#"},
        {"", ""},
    };
    for (const auto &[text, words] : cases)
        EXPECT_EQ(read(text), words) << text;
    EXPECT_EQ(joinTokens(tokensOf("A :=  B")), joinTokens(tokensOf("a:=b")));
}

TEST(BlockTokens, StatementsThatMayChangePlaces)
{
    using K = StatementKind;
    // The kind counts as much as the words: the same "n" is written by an input and read by an
    // output.
    auto effects = [](K k, const char *text) { return effectsOf(k, tokensOf(text)); };
    struct Case {
        K a;
        const char *first;
        K b;
        const char *second;
        bool dependent;
    };
    // Each row holds two neighbouring statements and whether their order matters. "s := 0" and "p
    // := 1" share no name and may swap; "s := n" and the input of n may not.
    const Case cases[] = {
        {K::assignment, "s := 0", K::assignment, "p := 1", false},
        {K::assignment, "s := 0", K::assignment, "s := s + 1", true},   // writes what the other writes
        {K::assignment, "s := n", K::input, "n", true},                 // reads what the input writes
        {K::input, "n", K::assignment, "s := 0", false},
        {K::input, "a", K::input, "b", true},                           // input keeps its order
        {K::output, "a", K::output, "b", true},                         // so does output
        {K::output, "s", K::assignment, "p := 1", false},
        {K::output, "s", K::assignment, "s := 1", true},
        {K::input, "a[i]", K::assignment, "i := 2", true},              // the index is read
        {K::assignment, "a[i] := 0", K::assignment, "a[j] := 1", true}, // one array
        {K::assignment, "x := 1; y := 2", K::assignment, "z := y", true},
        {K::assignment, "inc(x)", K::assignment, "y := 1", true},       // no assignment: may touch anything
        {K::call, "p(x)", K::assignment, "y := 1", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        // Asked in both directions, because a swap is the same question whichever statement comes
        // first.
        EXPECT_EQ(dependent(effects(c.a, c.first), effects(c.b, c.second)), c.dependent);
        EXPECT_EQ(dependent(effects(c.b, c.second), effects(c.a, c.first)), c.dependent);
    }
}

} // namespace
} // namespace tok::compare
