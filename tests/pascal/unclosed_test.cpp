// What "Alg >> Pas" names before it translates an unfinished document:
// documents built with the block menu, and ends no editor leaves without
// their structure, built in the model.
#include "pascal/unclosed.h"

#include "editing/apply.h"
#include "pascal/translator.h"

#include "support/fixture.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tok {
namespace {

using test::Session;
using C = MenuCommand;

void run(Session &s, C c, std::vector<std::string> lines = {})
{
    // A failed ASSERT leaves only this function; the builder that called it goes on with its next
    // command. The number in the message tells which command was refused.
    ASSERT_TRUE(s.command(c, std::move(lines))) << "command " << static_cast<int>(c) << " disabled";
}

// Reduces the findings to their texts, in the order findUnclosed gives them, so a case can be
// compared with a plain list.
std::vector<std::string> texts(const Editor &e)
{
    std::vector<std::string> t;
    for (const Unclosed &u : findUnclosed(e))
        t.push_back(u.text);
    return t;
}

// One document and the messages expected for it; build receives a fresh session that holds START
// alone.
struct Case {
    const char *name;
    std::function<void(Session &)> build;
    std::vector<std::string> expected;
};

TEST(Unclosed, NamesEachOpenStructureEndWithoutStructureAndMissingEnd)
{
    const Case cases[] = {
        {"a new document: START alone", [](Session &) {},
         {"dijagram 0 (glavni program): nema END"}},
        {"a whole program",
         [](Session &s) {
             run(s, C::wpo, {"i < 3"});
             run(s, C::prvi, {"i := i + 1"});
             run(s, C::wkr);
             run(s, C::kp);
         },
         {}},
        {"a loop never closed (END cannot follow it)",
         [](Session &s) {
             // The input takes place 1, so the loop is reported as block 2. The missing END is a
             // message of its own, after the open structure.
             run(s, C::unos, {"i"});
             run(s, C::wpo, {"i < 3"});
             run(s, C::prvi, {"i := i + 1"});
         },
         {"dijagram 0 (glavni program): nije zatvorena struktura while petlja (blok 2 \"i < 3\")",
          "dijagram 0 (glavni program): nema END"}},
        {"the inner loop opened before the closed outer loop's end",
         [](Session &s) {
             // The places are w 1, a 2, w2 3 and the loop end 4. Pairing ends with the nearest
             // open loop would give that end to w2 and report block 1; the expected message names
             // block 3, so the end stays with the loop it was made for.
             run(s, C::wpo, {"w"});
             run(s, C::prvi, {"a"});
             run(s, C::wkr);
             s.select(2);
             run(s, C::wpo, {"w2"});
         },
         {"dijagram 0 (glavni program): nije zatvorena struktura while petlja (blok 3 \"w2\")",
          "dijagram 0 (glavni program): nema END"}},
        {"structures of every kind open, in a procedure",
         [](Session &s) {
             // The main program is complete and adds no message. In the procedure the structures
             // are listed from the outermost in; the branch label at place 3 is not a structure
             // and is left out, and the repeat has no text to quote.
             run(s, C::pf, {"P(1)"});
             run(s, C::kp);
             s.newSubDiagram(false, 600, 40, {"P(x: integer)"});
             run(s, C::elseuslov, {"x > 0"});
             run(s, C::cc, {"x"});
             run(s, C::nbl, {"1"});
             run(s, C::rpo);
             run(s, C::fpo, {"i := 1 to x"});
             // The menu command uslov opens an if-then, while the block kind uslov is the
             // if-then-else made by the command elseuslov.
             run(s, C::uslov, {"odd(i)"});
         },
         {"dijagram 1 (procedura \"P(x: integer)\"): nije zatvorena struktura if-then-else (blok 1 \"x > 0\")",
          "dijagram 1 (procedura \"P(x: integer)\"): nije zatvorena struktura case (blok 2 \"x\")",
          "dijagram 1 (procedura \"P(x: integer)\"): nije zatvorena struktura repeat petlja (blok 4)",
          "dijagram 1 (procedura \"P(x: integer)\"): nije zatvorena struktura for petlja (blok 5 \"i := 1 to x\")",
          "dijagram 1 (procedura \"P(x: integer)\"): nije zatvorena struktura if-then (blok 6 \"odd(i)\")",
          "dijagram 1 (procedura \"P(x: integer)\"): nema END"}},
        {"ends whose structure is not there (a damaged file)",
         [](Session &s) {
             // Blocks are appended to the model directly, past the menu. The krajp at the end is
             // there so that only the three stray ends are reported.
             test::appendBlock(s, {.kind = oblici::krajw});
             test::appendBlock(s, {.kind = oblici::krajc});
             test::appendBlock(s, {.kind = oblici::krajif});
             test::appendBlock(s, {.kind = oblici::krajp});
         },
         {"dijagram 0 (glavni program): kraj strukture while petlja bez pocetka (blok 1)",
          "dijagram 0 (glavni program): kraj strukture case bez pocetka (blok 2)",
          "dijagram 0 (glavni program): kraj strukture if-then-else bez pocetka (blok 3)"}},
    };
    for (const Case &c : cases) {
        // Names the case in the output when a check fails, as all cases share the same EXPECT
        // line.
        SCOPED_TRACE(c.name);
        Session s;
        c.build(s);
        EXPECT_EQ(texts(s.editor), c.expected);
    }
}

// "Alg >> Pas" shows the list in one information box before the translation,
// and no box at all for a whole program.
TEST(Unclosed, TheBoxListsThemAndSaysHowManyMoreThereAre)
{
    Session whole;
    run(whole, C::prvi, {"x := 1"});
    run(whole, C::kp);
    warnUnclosed(whole.editor);
    EXPECT_TRUE(whole.ui.shownMessages.empty());

    Session s;
    // Each loop opens inside the one before, so there are 14 open loops and a missing END, 15
    // findings. The box lists the first 12 and counts the other 15 - 12 = 3.
    for (int k = 0; k < 14; ++k)
        run(s, C::wpo, {"w"});
    std::string expected = "Algoritam nije zavrsen:";
    for (int k = 1; k <= 12; ++k)
        expected += "\ndijagram 0 (glavni program): nije zatvorena struktura while petlja (blok "
            + std::to_string(k) + " \"w\")";
    expected += "\n... i jos 3"; // two more loops and the missing END
    s.ui.expectMessage(expected);
    warnUnclosed(s.editor);
    // An ASSERT, because the next line reads element 0, which does not exist if no box was shown.
    ASSERT_EQ(s.ui.shownBoxes.size(), 1u);
    EXPECT_EQ(s.ui.shownBoxes[0], std::make_pair(MessageKind::information, Buttons::ok));
    EXPECT_TRUE(s.ui.expected.empty());
}

} // namespace
} // namespace tok
