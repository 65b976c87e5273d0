/*
 * Builds whole programs by sending block menu commands to a Session, each command acting on the
 * block selected at that moment. Commands that add a block go through step, which reports a
 * failure but lets the build go on. A builder must therefore select the right block before it
 * starts a second branch or returns to another diagram. samplePrograms pairs builders with the
 * input and output of their programs.
 */
#include "support/programs.h"

#include <gtest/gtest.h>

namespace tok::test {

using C = MenuCommand;

void step(Session &s, MenuCommand c, std::vector<std::string> lines)
{
    // command returns true even if the editor turned the choice down, so only a growth of exactly
    // one block counts as success.
    const std::int64_t before = s.editor.blockCount();
    if (!s.command(c, std::move(lines)))
        ADD_FAILURE() << "command " << static_cast<int>(c) << " disabled";
    else if (s.editor.blockCount() != before + 1)
        ADD_FAILURE() << "command " << static_cast<int>(c) << " refused";
}

namespace {

void sum(Session &s)
{
    step(s, C::unos, {"a, b"});
    step(s, C::iznos, {"a + b"});
    step(s, C::kp);
}

void factorial(Session &s)
{
    step(s, C::unos, {"n"});
    step(s, C::prvi, {"f := 1", "i := 1"});
    step(s, C::wpo, {"i <= n"});
    step(s, C::prvi, {"f := f * i", "i := i + 1"});
    step(s, C::wkr);
    step(s, C::iznos, {"f"});
    step(s, C::kp);
}

void euclid(Session &s)
{
    step(s, C::unos, {"a, b"});
    step(s, C::rpo);
    // For 48 and 18, (a, b) goes to (18, 12), (12, 6) and (6, 0), where the loop stops and 6 is
    // printed.
    step(s, C::prvi, {"r := a mod b", "a := b", "b := r"});
    step(s, C::rkr, {"(b = 0)", "or (a = 1)"});
    step(s, C::iznos, {"a"});
    step(s, C::kp);
}

void maximum(Session &s)
{
    step(s, C::unos, {"a, b, c"});
    step(s, C::elseuslov, {"a > b"});
    // Adding blocks moves the selection, so the condition's index is kept for the way back to its
    // second branch.
    const std::int64_t cond = s.editor.koje_mesto;
    step(s, C::prvi, {"m := a"});
    s.select(cond);
    // Sent without step, which would demand a new block; ne only picks the branch.
    s.command(C::ne);
    step(s, C::prvi, {"m := b"});
    step(s, C::kraj_elseuslova);
    step(s, C::uslov, {"c > m"});
    step(s, C::prvi, {"m := c"});
    step(s, C::kraj_uslova);
    step(s, C::iznos, {"m"});
    step(s, C::kp);
}

void menu(Session &s)
{
    step(s, C::unos, {"k"});
    step(s, C::cc, {"k"});
    const std::int64_t selector = s.editor.koje_mesto;
    step(s, C::nbl, {"1"});
    step(s, C::iznos, {"'jedan'"});
    s.select(selector);
    step(s, C::nbl, {"2, 3"});
    step(s, C::iznos, {"'dva ili tri'"});
    step(s, C::prvi, {"k := k * 10"});
    step(s, C::kc);
    step(s, C::iznos, {"'kraj ', k"});
    step(s, C::kp);
}

void subprograms(Session &s)
{
    // The subprograms come first. A new diagram becomes the selected one, so select(0, 0) has to
    // bring back the main program before its own blocks are added.
    s.newSubDiagram(true, 400, 40, {"kvadrat(x: integer): integer"});
    step(s, C::prvi, {"kvadrat := x * x"});
    step(s, C::kp);
    s.newSubDiagram(false, 700, 40, {"red(n: integer)"});
    step(s, C::fpo, {"j := 1 to n"});
    step(s, C::pf, {"write('*')"});
    step(s, C::fkr);
    step(s, C::prvi, {"writeln"});
    step(s, C::kp);
    s.select(0, 0);
    step(s, C::unos, {"a"});
    step(s, C::iznos, {"kvadrat(a)"});
    step(s, C::pf, {"red(a)"});
    step(s, C::kp);
}

} // namespace

const std::vector<SampleProgram> &samplePrograms()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<SampleProgram> programs = {
        {"zbir", sum, {"var a, b: integer;"}, "3 4\n", "7\n"},
        {"faktorijel", factorial, {"var n, i, f: longint;"}, "5\n", "120\n"},
        {"nzd", euclid, {"var a, b, r: integer;"}, "48 18\n", "6\n"},
        {"maksimum", maximum, {"var a, b, c, m: integer;"}, "7 2 11\n", "11\n"},
        {"meni", menu, {"var k: integer;"}, "3\n", "dva ili tri\nkraj 30\n"},
        {"potprogrami", subprograms, {"var a, j: integer;"}, "3\n", "9\n***\n"},
    };
    return programs;
}

void buildUndeclaredVariable(Session &s)
{
    step(s, C::unos, {"n"});
    step(s, C::prvi, {"s := n * 2"});
    step(s, C::iznos, {"s"});
    step(s, C::kp);
}

void buildEndlessLoop(Session &s)
{
    step(s, C::prvi, {"x := 0"});
    step(s, C::wpo, {"true"});
    step(s, C::prvi, {"x := x + 1"});
    step(s, C::wkr);
    step(s, C::kp);
}

} // namespace tok::test
