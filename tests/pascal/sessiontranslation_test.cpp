// Translation as a command of its own, in a session. The translations of
// documents made through the editor are the scenarios under tests/data.
#include "pascal/translator.h"

#include "support/programs.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <string>

namespace tok {
namespace {

using test::Session;
using C = MenuCommand;

// Translating moves the editor's currentDiagram and currentBlock cursors, so this checks the state
// the user sees instead: the modified flag, the current diagram and place, and the selection. The
// function diagram is added so that a wrong move to diagram 1 would show.
TEST(SessionTranslation, LeavesTheDocumentAsItWas)
{
    Session s;
    ASSERT_TRUE(s.command(C::prvi, {"a"}));
    s.newSubDiagram(true, 500, 40, {"f: integer"});
    s.select(1);
    // The flag is cleared after the last edit, so that a true value further down can only come
    // from the translation.
    s.editor.modified = false;
    translateToPascal(s.editor);
    EXPECT_FALSE(s.editor.modified);
    EXPECT_EQ(s.editor.koja_lista, 0);
    EXPECT_EQ(s.editor.koje_mesto, 1);
    EXPECT_TRUE(s.at(1).selektovan);
    EXPECT_FALSE(s.at(0, 1).selektovan);
}

// Each line beside the block it came from: its diagram, index, kind and first
// text line, "-" for none.
std::string mapped(Session &s)
{
    const Translation t = translateWithBlocks(s.editor);
    // The two vectors run in parallel, one block id per line. A mismatch is only recorded here,
    // because a function that returns a string cannot use ASSERT; the loop below therefore stops
    // at the shorter one.
    EXPECT_EQ(t.lines.size(), t.blocks.size());
    std::string out;
    for (std::size_t i = 0; i < t.lines.size() && i < t.blocks.size(); ++i) {
        out += t.lines[i] + " | ";
        const BlockPlace at = s.editor.find(t.blocks[i]);
        // Id 0 marks a line that belongs to no block and prints "-". Any other id that the editor
        // cannot find prints "gone", so a stale id shows up in the compared text.
        if (!at.found()) {
            out += t.blocks[i] == 0 ? "-\n" : "gone\n";
            continue;
        }
        // The index comes first and the diagram second here, but the printed form is diagram
        // first: "1:2" is block 2 of diagram 1.
        const TBlok &b = s.at(at.index, at.diagram);
        out += std::to_string(at.diagram) + ":" + std::to_string(at.index) + " " + kindName(b.oblik)
            + (b.lineCount() > 0 ? " " + b.lines[0] : "") + "\n";
    }
    return out;
}

TEST(SessionTranslation, EveryLineNamesTheBlockItCameFrom)
{
    Session s;
    test::step(s, C::unos, {"n"});
    test::step(s, C::wpo, {"n > 0"});
    test::step(s, C::prvi, {"n := n - 1"}); // folded into the loop
    test::step(s, C::wkr);
    test::step(s, C::elseuslov, {"n = 0"});
    // The place of the condition is kept because the next step moves koje_mesto on; the test has
    // to return to it to fill the "Ne" branch.
    const std::int64_t cond = s.editor.koje_mesto;
    test::step(s, C::prvi, {"a := 1", "b := 2"});
    s.select(cond);
    ASSERT_TRUE(s.command(C::ne));
    test::step(s, C::iznos, {"n"});
    test::step(s, C::kraj_elseuslova);
    test::step(s, C::rpo);
    test::step(s, C::pf, {"p(n)"});
    test::step(s, C::rkr, {"n > 9", "or (n < 0)"});
    test::step(s, C::kp);
    s.newSubDiagram(false, 600, 40, {"p(x: integer)"});
    test::step(s, C::iznos, {"x"});
    test::step(s, C::kp);

    // Folding the loop body and the "Ne" branch takes two lines each, hence four blank lines
    // without a block at the end. The blocks that close them, 0:4 and 0:8, lose their only line
    // and do not appear. The "Da" branch has two statements and keeps its begin and end.
    EXPECT_EQ(mapped(s), "program Primer(input,output); | -\n"
                         "procedure p(x: integer); | 1:0 popr p(x: integer)\n"
                         "begin | 1:0 popr p(x: integer)\n"
                         "  writeln(x); | 1:1 izlaz x\n"
                         "end; | 1:2 krajp END\n"
                         "begin | 0:0 krug START\n"
                         "  readln(n); | 0:1 ulaz n\n"
                         "  while n > 0 do | 0:2 wpetlja n > 0\n"
                         "  n := n - 1; | 0:3 prav n := n - 1\n"
                         "  if n = 0 then | 0:5 uslov n = 0\n"
                         "  begin | 0:5 uslov n = 0\n"
                         "    a := 1; | 0:6 prav a := 1\n"
                         "    b := 2; | 0:6 prav a := 1\n"
                         "  end | 0:6 prav a := 1\n"
                         "  else | 0:6 prav a := 1\n"
                         "  writeln(n); | 0:7 izlaz n\n"
                         "  repeat | 0:9 rpetlja\n"
                         "    p(n); | 0:10 func p(n)\n"
                         "  until n > 9 | 0:11 krajr n > 9\n"
                         "        or (n < 0); | 0:11 krajr n > 9\n"
                         "end. | 0:12 krajp END\n"
                         " | -\n"
                         " | -\n"
                         " | -\n"
                         " | -\n");
}

// A branch has no closing block of its own: its "end;" is written when the next branch is reached.
// That line, like "else", is expected to name the last block already translated, not the one that
// caused it.
TEST(SessionTranslation, WhatClosesABranchBelongsToTheBlockBefore)
{
    Session s;
    test::step(s, C::cc, {"k"});
    const std::int64_t selector = s.editor.koje_mesto;
    test::step(s, C::nbl, {"1"});
    test::step(s, C::prvi, {"a := 1", "b := 1"});
    // Going back to the selector makes the next label a second branch of the same case; it lands
    // at index 4, after the first branch.
    s.select(selector);
    test::step(s, C::nbl, {"2"});
    test::step(s, C::prvi, {"a := 2"});
    test::step(s, C::kc);
    test::step(s, C::elseuslov, {"a > 1"});
    const std::int64_t cond = s.editor.koje_mesto;
    test::step(s, C::prvi, {"a := 5"});
    s.select(cond);
    ASSERT_TRUE(s.command(C::ne));
    test::step(s, C::prvi, {"a := 0"});
    test::step(s, C::kraj_elseuslova);
    test::step(s, C::kp);

    // Block 0:3 owns the "end;" of branch 1, while the case's own "end;" belongs to its closing
    // block 0:6. Three single-statement bodies are folded (branch 2 and both sides of the
    // condition), which leaves 3 * 2 = 6 blank lines.
    EXPECT_EQ(mapped(s), "program Primer(input,output); | -\n"
                         "begin | 0:0 krug START\n"
                         "  case k of | 0:1 cuslov k\n"
                         "  1: | 0:2 ctelo 1\n"
                         "  begin | 0:2 ctelo 1\n"
                         "    a := 1; | 0:3 prav a := 1\n"
                         "    b := 1; | 0:3 prav a := 1\n"
                         "  end; | 0:3 prav a := 1\n"
                         "  2: | 0:4 ctelo 2\n"
                         "  a := 2; | 0:5 prav a := 2\n"
                         "  end; | 0:6 krajc\n"
                         "  if a > 1 then | 0:7 uslov a > 1\n"
                         "  a := 5 | 0:8 prav a := 5\n"
                         "  else | 0:8 prav a := 5\n"
                         "  a := 0; | 0:9 prav a := 0\n"
                         "end. | 0:11 krajp END\n"
                         " | -\n"
                         " | -\n"
                         " | -\n"
                         " | -\n"
                         " | -\n"
                         " | -\n");
}

} // namespace
} // namespace tok
