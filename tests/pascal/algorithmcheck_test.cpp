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

// A finding the check must report: `diagram` and `index` say where its block is, with START or the
// heading at index 0, and `name` is the variable or function it concerns.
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

// Turns findings into one line each, so that a single string comparison covers rule, place, name
// and message, and a failure prints readable text. The place is looked up from the block's serial,
// so a finding that names the wrong block shows the wrong place.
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

// Builds full findings from the expected ones and prints them through the overload above, so both
// sides have the same format. An index without a block gets serial 0.
std::string shown(const std::vector<Expected> &expected, const Editor &e)
{
    std::vector<Finding> as;
    for (const Expected &x : expected) {
        const TBlok *b = blockAt(*e.diagrams.at(static_cast<std::size_t>(x.diagram)), x.index);
        std::string text;
        for (const CheckRuleRow &r : checkRules())
            if (r.rule == x.rule) {
                text = r.message;
                // The message must contain %1: without it find gives npos and replace throws
                // std::out_of_range.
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
    // The first statement goes into the "Da" branch without any command, so the condition's
    // position is saved for coming back to it. Selecting it again and giving `ne` sends the next
    // statement to the other branch. At the end the condition is set back to `da` and the join is
    // selected, so the caller's next step lands below the whole if.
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

// A main program made by block menu commands, each with its text, and ended.
using Steps = std::vector<std::pair<C, std::vector<std::string>>>;
// The returned function owns its steps and runs only when a test builds the case. It starts from
// whatever block is selected at that moment, which lets withProcedure use it for a procedure body
// as well as for the main program.
std::function<void(Session &)> program(Steps steps)
{
    return [steps = std::move(steps)](Session &s) {
        for (const auto &[command, lines] : steps)
            step(s, command, lines);
        step(s, C::kp);
    };
}

// A procedure made by `body` and ended, then the main program made by `main`.
std::function<void(Session &)> withProcedure(std::string heading, Steps body, Steps main)
{
    return [=](Session &s) {
        // The new diagram becomes number 1 and takes the selection, so the body is built there.
        // Selecting block 0 of diagram 0 is needed before the main program, or its steps would go
        // on in the procedure.
        s.newSubDiagram(false, 500, 40, {heading});
        program(body)(s);
        s.select(0, 0);
        program(main)(s);
    };
}

// A function of the program, its body made by `body`, called from the main program.
std::function<void(Session &)> withFunction(std::string heading, std::function<void(Session &)> body, std::string call)
{
    return [=](Session &s) {
        s.newSubDiagram(true, 500, 40, {heading});
        // Unlike the steps given to withProcedure, `body` must not end the diagram itself, since
        // the kp follows here.
        body(s);
        step(s, C::kp);
        s.select(0, 0);
        step(s, C::iznos, {call});
        step(s, C::kp);
    };
}

// polovina(x): leaves by `leave` when x < 0, else gives x div 2.
std::function<void(Session &)> halving(const std::string &leave)
{
    // For x < 0 the function leaves at `leave`, before the assignment at the bottom is reached. A
    // plain exit therefore leaves that path without a result, while exit(0) supplies one.
    return withFunction("polovina(x: integer): integer", [leave](Session &s) {
        step(s, C::uslov, {"x < 0"});
        step(s, C::pf, {leave});
        step(s, C::kraj_uslova);
        step(s, C::prvi, {"polovina := x div 2"});
    }, "polovina(9)");
}

// repeat k read ... until k > 0, with a break when k = 0, m given `mBeforeBreak` or after it.
std::function<void(Session &)> breakingRepeat(bool mBeforeBreak)
{
    // With the assignment after the break, the blocks are: 1 repeat, 2 read k, 3 condition, 4
    // break, 5 its end, 6 m := k, 7 until, 8 write m. When k = 0 the break goes from 4 straight to
    // 8 and skips 6, so m is reported at 8. With the assignment first, each path out of the loop
    // has passed it.
    return [mBeforeBreak](Session &s) {
        step(s, C::rpo);
        step(s, C::unos, {"k"});
        if (mBeforeBreak)
            step(s, C::prvi, {"m := k"});
        step(s, C::uslov, {"k = 0"});
        step(s, C::pf, {"break"});
        step(s, C::kraj_uslova);
        if (!mBeforeBreak)
            step(s, C::prvi, {"m := k"});
        step(s, C::rkr, {"k > 0"});
        step(s, C::iznos, {"m"});
        step(s, C::kp);
    };
}

const std::vector<Case> &cases()
{
    // Indexes count from START at 0. In the first case the read is 1 and s := s + x is 2, so s is
    // reported at 2. A fault sits where the name is used or set: a loop on the block with its
    // condition, which is the head of a while but the end of a repeat, and a missing result on the
    // function's heading, index 0. Each fault and its twin should differ only in the mended part.
    static const std::vector<Case> all = {
        // A variable read before it has a value.
        {"a sum without its start", program({{C::unos, {"x"}}, {C::prvi, {"s := s + x"}}, {C::iznos, {"s"}}}),
         {"var s, x: integer;"}, {{R::readBeforeValue, 0, 2, "s"}}},
        {"... and with it", program({{C::unos, {"x"}}, {C::prvi, {"s := 0", "s := s + x"}}, {C::iznos, {"s"}}}),
         {"var s, x: integer;"}, {}},
        {"a counter that starts nowhere", program({{C::wpo, {"i < 3"}}, {C::prvi, {"i := i + 1"}}, {C::wkr, {}}}), {},
         {{R::readBeforeValue, 0, 1, "i"}}},
        {"one branch of two gives the value",
         program({{C::unos, {"a, b"}}, {C::uslov, {"a > b"}}, {C::prvi, {"m := a"}}, {C::kraj_uslova, {}},
                  {C::iznos, {"m"}}}),
         {}, {{R::readBeforeValue, 0, 5, "m"}}},
        {"... both branches do",
         [](Session &s) {
             // Written out by hand because a plain list of steps cannot go back to the condition
             // to fill its second branch.
             step(s, C::unos, {"a, b"});
             ifElse(s, "a > b", "m := a", "m := b");
             step(s, C::iznos, {"m"});
             step(s, C::kp);
         },
         {}, {}},
        {"a value a repeat loop may skip by its break", breakingRepeat(false), {}, {{R::readBeforeValue, 0, 8, "m"}}},
        {"... and one it gives before", breakingRepeat(true), {}, {}},
        {"a name of a unit the program uses is no variable of its own",
         program({{C::prvi, {"c := readkey"}}, {C::iznos, {"c, tajmer"}}}), {"uses crt;", "var c: char;"}, {}},
        {"a procedure's own variable, the main program's aside",
         withProcedure("p; var k: integer", {{C::iznos, {"k, g"}}}, {{C::prvi, {"g := 1"}}, {C::pf, {"p"}}}), {},
         {{R::readBeforeValue, 1, 1, "k"}}},
        {"... given by a var parameter, or by readln in a procedure",
         [](Session &s) {
             // Neither a nor g is assigned in the main program. The first gets its value through
             // the var parameter of citaj, the second from the read inside ucitaj, so the check
             // has to follow calls into both procedures.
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
         program({{C::prvi, {"i := 0", "s := 0"}}, {C::wpo, {"i < 10"}}, {C::prvi, {"s := s + i"}}, {C::wkr, {}},
                  {C::iznos, {"s"}}}),
         {}, {{R::loopNeverChanges, 0, 2, "i"}}},
        {"... and counts",
         program({{C::prvi, {"i := 0", "s := 0"}}, {C::wpo, {"i < 10"}}, {C::prvi, {"s := s + i", "i := i + 1"}},
                  {C::wkr, {}}, {C::iznos, {"s"}}}),
         {}, {}},
        {"a repeat loop that reads the wrong name",
         program({{C::rpo, {}}, {C::unos, {"y"}}, {C::rkr, {"x > 0"}}, {C::iznos, {"x + y"}}}),
         {"var x: integer = 1; y: integer;"}, {{R::loopNeverChanges, 0, 3, "x"}}},
        {"... the right one", program({{C::rpo, {}}, {C::unos, {"x"}}, {C::rkr, {"x > 0"}}, {C::iznos, {"x"}}}),
         {"var x: integer;"}, {}},
        {"a loop that a procedure of the program advances is no fault",
         withProcedure("dalje", {{C::prvi, {"i := i + 1"}}},
                       {{C::prvi, {"i := 0"}}, {C::wpo, {"i < 3"}}, {C::pf, {"dalje"}}, {C::wkr, {}}}),
         {}, {}},

        // A for loop's variable changed in its body.
        {"the body steps the counter itself",
         program({{C::fpo, {"i := 1 to 10"}}, {C::iznos, {"i"}}, {C::unos, {"i"}}, {C::fkr, {}}}), {},
         {{R::forVariableChanged, 0, 3, "i"}}},
        {"... reads into another name",
         program({{C::fpo, {"i := 1 to 10"}}, {C::iznos, {"i"}}, {C::unos, {"k"}}, {C::iznos, {"k"}}, {C::fkr, {}}}),
         {}, {}},

        // A function without its result on some path.
        {"a function that gives its value in one branch only",
         withFunction("apsolutno(x: integer): integer", [](Session &s) {
             // For x >= 0 the condition is skipped and the end is reached with no value given to
             // apsolutno.
             step(s, C::uslov, {"x < 0"});
             step(s, C::prvi, {"apsolutno := -x"});
             step(s, C::kraj_uslova);
         }, "apsolutno(-3)"),
         {}, {{R::functionWithoutValue, 1, 0, "apsolutno"}}},
        {"... in both",
         withFunction("apsolutno(x: integer): integer",
                      [](Session &s) { ifElse(s, "x < 0", "apsolutno := -x", "apsolutno := x"); }, "apsolutno(-3)"),
         {}, {}},
        {"a function left by exit before its result", halving("exit"), {}, {{R::functionWithoutValue, 1, 0, "polovina"}}},
        {"... by exit with its value", halving("exit(0)"), {}, {}},

        // A variable given a value and read nowhere.
        {"a result computed and never shown", program({{C::unos, {"a, b"}}, {C::prvi, {"c := a + b"}}, {C::iznos, {"a"}}}),
         {}, {{R::valueNeverRead, 0, 2, "c"}}},
        {"... shown", program({{C::unos, {"a, b"}}, {C::prvi, {"c := a + b"}}, {C::iznos, {"c"}}}), {}, {}},
        {"a procedure's own variable never read",
         withProcedure("p(n: integer); var k: integer", {{C::prvi, {"k := n * 2"}}}, {{C::pf, {"p(3)"}}}), {},
         {{R::valueNeverRead, 1, 1, "k"}}},
        {"... read",
         withProcedure("p(n: integer); var k: integer", {{C::prvi, {"k := n * 2"}}, {C::iznos, {"k"}}},
                       {{C::pf, {"p(3)"}}}),
         {}, {}},
    };
    // The table is built once, on the first call, and the tests share it. Building a case changes
    // only the session passed to it.
    return all;
}

TEST(AlgorithmCheck, EachRuleFindsItsFaultOnItsBlockAndNotInItsCleanTwin)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.what);
        Session s;
        c.build(s);
        // A clean twin expects the empty string, so it fails on a finding of any rule, not just
        // the one its fault is about.
        const std::vector<Finding> found = checkAlgorithm(s.editor, c.declarations);
        EXPECT_EQ(shown(s.editor, found), shown(c.findings, s.editor)) << c.what;
    }
}

TEST(AlgorithmCheck, EveryRuleHasItsFaultInTheTable)
{
    // Guards the table against the rule list: a rule added to checkRules() without a case that
    // triggers it fails here with its message.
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
        // Expects no findings at all from complete programs, which guards against false alarms
        // that the small cases above would not bring out.
        EXPECT_EQ(shown(s.editor, checkAlgorithm(s.editor, p.declarations)), "") << p.name;
    }
    // The endless loop of the run tests depends on no variable: nothing to say.
    Session s;
    test::buildEndlessLoop(s);
    EXPECT_EQ(shown(s.editor, checkAlgorithm(s.editor, {"var x: longint;"})), "");
}

} // namespace
} // namespace tok
