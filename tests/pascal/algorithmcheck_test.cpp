// "Proveri algoritam" on small documents built through the block menu: one
// fault of each rule found on its block, and beside each its clean twin, the
// same program mended, with no finding; the sample programs are clean too.
#include "pascal/algorithmcheck.h"

#include "support/programs.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tok {
namespace {

using test::Session;
using test::step;
using C = MenuCommand;
using R = CheckRule;

struct Expected {
    CheckRule rule;
    std::int64_t diagram;
    std::int64_t index;
    std::string name;
};

struct Case {
    const char *what;
    std::function<void(Session &)> build;
    std::vector<std::string> declarations;
    std::vector<Expected> findings; // none for a clean twin
};

std::string shown(const Editor &e, const std::vector<Finding> &found)
{
    std::string s;
    for (const Finding &f : found) {
        const BlockPlace at = e.find(f.block);
        s += std::to_string(static_cast<int>(f.rule)) + " " + std::to_string(at.diagram) + "." + std::to_string(at.index)
            + " " + f.name + ": " + f.text + "\n";
    }
    return s;
}

std::string shown(const std::vector<Expected> &expected, const Editor &e)
{
    std::vector<Finding> as;
    for (const Expected &x : expected) {
        const TBlok *b = blockAt(*e.diagrams.at(static_cast<std::size_t>(x.diagram)), x.index);
        std::string text;
        for (const CheckRuleRow &r : checkRules())
            if (r.rule == x.rule) {
                text = r.message;
                text.replace(text.find("%1"), 2, x.name);
            }
        as.push_back({x.rule, x.diagram, x.index, b ? b->serial : 0, x.name, text});
    }
    return shown(e, as);
}

// An if-then-else on the selected block: `yes` in its "Da" branch, `no` in
// its "Ne" branch, each a statement, then closed.
void ifElse(Session &s, const std::string &condition, const std::string &yes, const std::string &no)
{
    step(s, C::elseuslov, {condition});
    const std::int64_t diagram = s.editor.koja_lista, at = s.editor.koje_mesto;
    step(s, C::prvi, {yes});
    s.select(at, diagram);
    s.command(C::ne);
    step(s, C::prvi, {no});
    step(s, C::kraj_elseuslova);
    const std::int64_t join = s.editor.koje_mesto;
    s.select(at, diagram);
    s.command(C::da);
    s.select(join, diagram);
}

const std::vector<Case> &cases()
{
    static const std::vector<Case> all = {
        // A variable read before it has a value.
        {"a sum without its start",
         [](Session &s) {
             step(s, C::unos, {"x"});
             step(s, C::prvi, {"s := s + x"});
             step(s, C::iznos, {"s"});
             step(s, C::kp);
         },
         {"var s, x: integer;"}, {{R::readBeforeValue, 0, 2, "s"}}},
        {"... and with it",
         [](Session &s) {
             step(s, C::unos, {"x"});
             step(s, C::prvi, {"s := 0", "s := s + x"});
             step(s, C::iznos, {"s"});
             step(s, C::kp);
         },
         {"var s, x: integer;"}, {}},
        {"a counter that starts nowhere",
         [](Session &s) {
             step(s, C::wpo, {"i < 3"});
             step(s, C::prvi, {"i := i + 1"});
             step(s, C::wkr);
             step(s, C::kp);
         },
         {}, {{R::readBeforeValue, 0, 1, "i"}}},
        {"one branch of two gives the value",
         [](Session &s) {
             step(s, C::unos, {"a, b"});
             step(s, C::uslov, {"a > b"});
             step(s, C::prvi, {"m := a"});
             step(s, C::kraj_uslova);
             step(s, C::iznos, {"m"});
             step(s, C::kp);
         },
         {}, {{R::readBeforeValue, 0, 5, "m"}}},
        {"... both branches do",
         [](Session &s) {
             step(s, C::unos, {"a, b"});
             ifElse(s, "a > b", "m := a", "m := b");
             step(s, C::iznos, {"m"});
             step(s, C::kp);
         },
         {}, {}},
        {"a value a repeat loop may skip by its break",
         [](Session &s) {
             step(s, C::rpo);
             step(s, C::unos, {"k"});
             step(s, C::uslov, {"k = 0"});
             step(s, C::pf, {"break"});
             step(s, C::kraj_uslova);
             step(s, C::prvi, {"m := k"});
             step(s, C::rkr, {"k > 0"});
             step(s, C::iznos, {"m"});
             step(s, C::kp);
         },
         {}, {{R::readBeforeValue, 0, 8, "m"}}},
        {"... and one it gives before",
         [](Session &s) {
             step(s, C::rpo);
             step(s, C::unos, {"k"});
             step(s, C::prvi, {"m := k"});
             step(s, C::uslov, {"k = 0"});
             step(s, C::pf, {"break"});
             step(s, C::kraj_uslova);
             step(s, C::rkr, {"k > 0"});
             step(s, C::iznos, {"m"});
             step(s, C::kp);
         },
         {}, {}},
        {"a name of a unit the program uses is no variable of its own",
         [](Session &s) {
             step(s, C::prvi, {"c := readkey"});
             step(s, C::iznos, {"c, tajmer"});
             step(s, C::kp);
         },
         {"uses crt;", "var c: char;"}, {}},
        {"a procedure's own variable, the main program's aside",
         [](Session &s) {
             s.newSubDiagram(false, 500, 40, {"p; var k: integer"});
             step(s, C::iznos, {"k, g"});
             step(s, C::kp);
             s.select(0, 0);
             step(s, C::prvi, {"g := 1"});
             step(s, C::pf, {"p"});
             step(s, C::kp);
         },
         {}, {{R::readBeforeValue, 1, 1, "k"}}},
        {"... given by a var parameter, or by readln in a procedure",
         [](Session &s) {
             s.newSubDiagram(false, 500, 40, {"citaj(var x: integer)"});
             step(s, C::unos, {"x"});
             step(s, C::kp);
             s.newSubDiagram(false, 800, 40, {"ucitaj"});
             step(s, C::unos, {"g"});
             step(s, C::kp);
             s.select(0, 0);
             step(s, C::pf, {"citaj(a)"});
             step(s, C::pf, {"ucitaj"});
             step(s, C::iznos, {"a + g"});
             step(s, C::kp);
         },
         {}, {}},

        // A loop whose condition its body never changes.
        {"the while loop forgets its counter",
         [](Session &s) {
             step(s, C::prvi, {"i := 0", "s := 0"});
             step(s, C::wpo, {"i < 10"});
             step(s, C::prvi, {"s := s + i"});
             step(s, C::wkr);
             step(s, C::iznos, {"s"});
             step(s, C::kp);
         },
         {}, {{R::loopNeverChanges, 0, 2, "i"}}},
        {"... and counts",
         [](Session &s) {
             step(s, C::prvi, {"i := 0", "s := 0"});
             step(s, C::wpo, {"i < 10"});
             step(s, C::prvi, {"s := s + i", "i := i + 1"});
             step(s, C::wkr);
             step(s, C::iznos, {"s"});
             step(s, C::kp);
         },
         {}, {}},
        {"a repeat loop that reads the wrong name",
         [](Session &s) {
             step(s, C::rpo);
             step(s, C::unos, {"y"});
             step(s, C::rkr, {"x > 0"});
             step(s, C::iznos, {"x + y"});
             step(s, C::kp);
         },
         {"var x: integer = 1; y: integer;"}, {{R::loopNeverChanges, 0, 3, "x"}}},
        {"... the right one",
         [](Session &s) {
             step(s, C::rpo);
             step(s, C::unos, {"x"});
             step(s, C::rkr, {"x > 0"});
             step(s, C::iznos, {"x"});
             step(s, C::kp);
         },
         {"var x: integer;"}, {}},
        {"a loop that a procedure of the program advances is no fault",
         [](Session &s) {
             s.newSubDiagram(false, 500, 40, {"dalje"});
             step(s, C::prvi, {"i := i + 1"});
             step(s, C::kp);
             s.select(0, 0);
             step(s, C::prvi, {"i := 0"});
             step(s, C::wpo, {"i < 3"});
             step(s, C::pf, {"dalje"});
             step(s, C::wkr);
             step(s, C::kp);
         },
         {}, {}},

        // A for loop's variable changed in its body.
        {"the body steps the counter itself",
         [](Session &s) {
             step(s, C::fpo, {"i := 1 to 10"});
             step(s, C::iznos, {"i"});
             step(s, C::unos, {"i"});
             step(s, C::fkr);
             step(s, C::kp);
         },
         {}, {{R::forVariableChanged, 0, 3, "i"}}},
        {"... reads into another name",
         [](Session &s) {
             step(s, C::fpo, {"i := 1 to 10"});
             step(s, C::iznos, {"i"});
             step(s, C::unos, {"k"});
             step(s, C::iznos, {"k"});
             step(s, C::fkr);
             step(s, C::kp);
         },
         {}, {}},

        // A function without its result on some path.
        {"a function that gives its value in one branch only",
         [](Session &s) {
             s.newSubDiagram(true, 500, 40, {"apsolutno(x: integer): integer"});
             step(s, C::uslov, {"x < 0"});
             step(s, C::prvi, {"apsolutno := -x"});
             step(s, C::kraj_uslova);
             step(s, C::kp);
             s.select(0, 0);
             step(s, C::iznos, {"apsolutno(-3)"});
             step(s, C::kp);
         },
         {}, {{R::functionWithoutValue, 1, 0, "apsolutno"}}},
        {"... in both",
         [](Session &s) {
             s.newSubDiagram(true, 500, 40, {"apsolutno(x: integer): integer"});
             ifElse(s, "x < 0", "apsolutno := -x", "apsolutno := x");
             step(s, C::kp);
             s.select(0, 0);
             step(s, C::iznos, {"apsolutno(-3)"});
             step(s, C::kp);
         },
         {}, {}},

        {"a function left by exit before its result",
         [](Session &s) {
             s.newSubDiagram(true, 500, 40, {"polovina(x: integer): integer"});
             step(s, C::uslov, {"x < 0"});
             step(s, C::pf, {"exit"});
             step(s, C::kraj_uslova);
             step(s, C::prvi, {"polovina := x div 2"});
             step(s, C::kp);
             s.select(0, 0);
             step(s, C::iznos, {"polovina(9)"});
             step(s, C::kp);
         },
         {}, {{R::functionWithoutValue, 1, 0, "polovina"}}},
        {"... by exit with its value",
         [](Session &s) {
             s.newSubDiagram(true, 500, 40, {"polovina(x: integer): integer"});
             step(s, C::uslov, {"x < 0"});
             step(s, C::pf, {"exit(0)"});
             step(s, C::kraj_uslova);
             step(s, C::prvi, {"polovina := x div 2"});
             step(s, C::kp);
             s.select(0, 0);
             step(s, C::iznos, {"polovina(9)"});
             step(s, C::kp);
         },
         {}, {}},

        // A variable given a value and read nowhere.
        {"a result computed and never shown",
         [](Session &s) {
             step(s, C::unos, {"a, b"});
             step(s, C::prvi, {"c := a + b"});
             step(s, C::iznos, {"a"});
             step(s, C::kp);
         },
         {}, {{R::valueNeverRead, 0, 2, "c"}}},
        {"... shown",
         [](Session &s) {
             step(s, C::unos, {"a, b"});
             step(s, C::prvi, {"c := a + b"});
             step(s, C::iznos, {"c"});
             step(s, C::kp);
         },
         {}, {}},
        {"a procedure's own variable never read",
         [](Session &s) {
             s.newSubDiagram(false, 500, 40, {"p(n: integer); var k: integer"});
             step(s, C::prvi, {"k := n * 2"});
             step(s, C::kp);
             s.select(0, 0);
             step(s, C::pf, {"p(3)"});
             step(s, C::kp);
         },
         {}, {{R::valueNeverRead, 1, 1, "k"}}},
    };
    return all;
}

TEST(AlgorithmCheck, EachRuleFindsItsFaultOnItsBlockAndNotInItsCleanTwin)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.what);
        Session s;
        c.build(s);
        const std::vector<Finding> found = checkAlgorithm(s.editor, c.declarations);
        EXPECT_EQ(shown(s.editor, found), shown(c.findings, s.editor)) << c.what;
    }
}

TEST(AlgorithmCheck, EveryRuleHasItsFaultInTheTable)
{
    for (const CheckRuleRow &row : checkRules()) {
        int faults = 0;
        for (const Case &c : cases())
            for (const Expected &x : c.findings)
                faults += x.rule == row.rule;
        EXPECT_GT(faults, 0) << row.message;
    }
}

TEST(AlgorithmCheck, SampleProgramsHaveNoFinding)
{
    for (const test::SampleProgram &p : test::samplePrograms()) {
        Session s;
        p.build(s);
        EXPECT_EQ(shown(s.editor, checkAlgorithm(s.editor, p.declarations)), "") << p.name;
    }
    // The endless loop of the run tests depends on no variable: nothing to say.
    Session s;
    test::buildEndlessLoop(s);
    EXPECT_EQ(shown(s.editor, checkAlgorithm(s.editor, {"var x: longint;"})), "");
}

} // namespace
} // namespace tok
