// Inserting blocks and opening structures, driven through the block menu as a
// user would, with the text dialog confirmed.
#include "blockrows.h"

#include "editing/commands.h"
#include "editing/insertion.h"
#include "layout/connectors.h"
#include "editing/texthandover.h"

#include <functional>

namespace tok::test {
namespace {

using C = MenuCommand;
using K = oblici;

// START of a fresh session: Left 430, Width 100 (centre 480), Top 0, Height 41.
constexpr std::int64_t startCentre = 480;
// Also the Top of a block inserted right after START, since blocks in a column follow without a
// gap. With a height of 41 the next one starts at 82.
constexpr std::int64_t startBottom = 41;

// The branch mark starts on Da, so "a" goes into the yes branch and "b" after it. "z" is inserted
// on the condition itself and therefore goes to the head of the branch, which gives z, a, b.
TEST(Insertion, DaFillsTheYesBranchTopDown)
{
    Session s;
    on(s, "START", C::elseuslov, {"x > 0"});
    run(s, C::prvi, {"a"});
    run(s, C::prvi, {"b"});
    on(s, "x > 0", C::prvi, {"z"});

    // In a row the sixth value is the index of the condition whose branch holds the block, and the
    // seventh that of the enclosing loop's head; -1 stands for none. The three statements have 1
    // as their sixth, the index of "x > 0".
    const std::vector<Row> want = {
        {K::krug, "START", 1, 1, false, -1, -1, -1, 0},
        {K::uslov, "x > 0", 1, 2, false, -1, -1, -1, 0},
        {K::prav, "z", 2, 1, true, 1, -1, -1, 0},
        {K::prav, "a", 2, 2, true, 1, -1, -1, 0},
        {K::prav, "b", 2, 3, true, 1, -1, -1, 0},
    };
    EXPECT_EQ(rows(s), want);
    EXPECT_EQ(s.editor.koje_mesto, 2);
    const std::int64_t condBottom = startBottom + 41;
    // Tops expected from here are 82 for "z", 123 for "a" and 164 for "b", with a centre of 580,
    // which is 100 to the right of the condition's.
    std::int64_t top = condBottom;
    for (const char *t : {"z", "a", "b"}) {
        EXPECT_EQ(s.withText(t).centerX(), startCentre + 100) << t;
        EXPECT_EQ(s.withText(t).Top, top) << t;
        top += 41;
    }
    expectWellFormed(s);
    expectLayoutAgrees(s);
}

TEST(Insertion, DaOnAnEmptyYesBranchGoesBeforeTheNoBranch)
{
    Session s;
    on(s, "START", C::elseuslov, {"c"});
    // The no branch is filled first on purpose. The yes branch comes first in the list whatever
    // the order of filling, so "y" must take index 2 and push "n" to 3.
    run(s, C::ne);
    run(s, C::prvi, {"n"});
    on(s, "c", C::da);
    run(s, C::prvi, {"y"});

    EXPECT_EQ(texts(s), (std::vector<std::string>{"START", "c", "y", "n"}));
    EXPECT_EQ(rows(s)[2], (Row{K::prav, "y", 2, 1, true, 1, -1, -1, 0}));
    EXPECT_EQ(rows(s)[3], (Row{K::prav, "n", 2, 1, false, 1, -1, -1, 0}));
    // Both branches start at the condition's bottom: they stand side by side, although their
    // blocks follow one another in the list.
    EXPECT_EQ(s.withText("y").Top, s.withText("c").bottom());
    EXPECT_EQ(s.withText("n").Top, s.withText("c").bottom());
    expectWellFormed(s);
    expectLayoutAgrees(s);
}

// The number of yesBlocks decides where the no branch begins in the list: 2 + 0 = 2 with an empty
// yes branch, 2 + 2 = 4 with "a" and "b".
struct NoBranchCase {
    const char *name;
    std::vector<std::string> yesBlocks;
};

class NoBranchInsertion : public ::testing::TestWithParam<NoBranchCase> {};

TEST_P(NoBranchInsertion, EmptyNoBranchGetsItsFirstBlockAfterTheYesBranch)
{
    Session s;
    on(s, "START", C::elseuslov, {"c"});
    for (const auto &t : GetParam().yesBlocks)
        run(s, C::prvi, {t});
    on(s, "c", C::ne);
    EXPECT_FALSE(s.editor.daChecked);
    run(s, C::prvi, {"n"});

    const std::int64_t n = s.indexOfText("n");
    EXPECT_EQ(n, 2 + static_cast<std::int64_t>(GetParam().yesBlocks.size()));
    EXPECT_EQ(rows(s)[static_cast<std::size_t>(n)], (Row{K::prav, "n", 2, 1, false, 1, -1, -1, 0}));
    EXPECT_EQ(s.withText("n").centerX(), startCentre - 100);
    EXPECT_EQ(s.withText("n").Top, s.withText("c").bottom());
    EXPECT_EQ(s.editor.koje_mesto, n);

    // Ne stays marked: the next block on the condition heads the no branch.
    on(s, "c", C::prvi, {"m"});
    EXPECT_EQ(s.indexOfText("m"), n);
    EXPECT_EQ(s.indexOfText("n"), n + 1);
    // "m" took the index and the head position of "n", so "n" has to move on to pos 2 in the same
    // branch.
    EXPECT_EQ(s.withText("n").nest->pos, 2);
    expectWellFormed(s);
    expectLayoutAgrees(s);
}

INSTANTIATE_TEST_SUITE_P(, NoBranchInsertion,
                         ::testing::Values(NoBranchCase{"EmptyYes", {}},
                                           NoBranchCase{"TwoYes", {"a", "b"}}),
                         [](const auto &info) { return std::string(info.param.name); });

// The parameter chooses the branch, true for yes and false for no. The expected list order is the
// same for both; the branch flag and the side on which "c2" stands differ.
class ConditionAtBranchHead : public ::testing::TestWithParam<bool> {};

TEST_P(ConditionAtBranchHead, PushesTheFormerFirstBlockToPosTwo)
{
    const bool da = GetParam();
    Session s;
    on(s, "START", C::elseuslov, {"c"});
    if (!da)
        run(s, C::ne);
    run(s, C::prvi, {"a"});
    run(s, C::prvi, {"b"});
    on(s, "c", C::elseuslov, {"c2"});

    EXPECT_EQ(texts(s), (std::vector<std::string>{"START", "c", "c2", "a", "b"}));
    EXPECT_EQ(rows(s)[2], (Row{K::uslov, "c2", 2, 1, da, 1, -1, -1, 0}));
    EXPECT_EQ(s.withText("a").nest->pos, 2);
    // "a" must stay a child of "c". Directly after "c2" in the list, it could otherwise be taken
    // for the first block of the new condition's own branch.
    EXPECT_EQ(s.withText("a").nest->parent, s.withText("c").nest);
    EXPECT_EQ(s.withText("c2").centerX(), startCentre + (da ? 100 : -100));
    expectWellFormed(s);
    expectLayoutAgrees(s, false);
}

INSTANTIATE_TEST_SUITE_P(, ConditionAtBranchHead, ::testing::Values(true, false),
                         [](const auto &info) { return std::string(info.param ? "Da" : "Ne"); });

// A condition with empty branches inside a yes branch: the block after it is
// its sibling, not the head of its yes branch, and keeps its place. The
// insertion lays the diagram out, which numbers p3 after the open c3 from
// c3's own sequence (2), as "Obnovi" does.
TEST(Insertion, ConditionAtTheHeadOfAnEmptyBranchLeavesTheNextSiblingAlone)
{
    Session s;
    on(s, "START", C::elseuslov, {"c"});
    run(s, C::prvi, {"p1"});
    run(s, C::prvi, {"p3"});
    on(s, "p1", C::elseuslov, {"c2"});
    run(s, C::elseuslov, {"c3"});

    // "p3" follows "c3" directly in the list, yet keeps depth 2 and parent 1, the index of "c".
    // "c3" is the one that belongs to "c2", at index 3, so list order alone does not tell who owns
    // a block.
    const std::vector<Row> want = {
        {K::krug, "START", 1, 1, false, -1, -1, -1, 0},
        {K::uslov, "c", 1, 2, false, -1, -1, -1, 0},
        {K::prav, "p1", 2, 1, true, 1, -1, -1, 0},
        {K::uslov, "c2", 2, 2, true, 1, -1, -1, 0},
        {K::uslov, "c3", 3, 1, true, 3, -1, -1, 0},
        {K::prav, "p3", 2, 2, true, 1, -1, -1, 0},
    };
    EXPECT_EQ(rows(s), want);
    expectWellFormed(s);
}

// START, a case "k" with branches "1" [a] and "2" [b].
void twoBranchCase(Session &s)
{
    // Leaves the case open with "b" selected. The second branch has to be asked for on "k",
    // because "a" is selected by then. The indexes are START 0, k 1, "1" 2, a 3, "2" 4 and b 5.
    on(s, "START", C::cc, {"k"});
    run(s, C::nbl, {"1"});
    run(s, C::prvi, {"a"});
    on(s, "k", C::nbl, {"2"});
    run(s, C::prvi, {"b"});
}

TEST(Insertion, NewBranchOfAClosedCase)
{
    Session s;
    twoBranchCase(s);
    on(s, "b", C::kc);
    const std::size_t segmentsBefore = s.editor.connectors.size();

    // The case is closed, so its end block stood at index 6. The new head takes that index and the
    // end moves to 7, below the head.
    on(s, "k", C::nbl, {"3"});

    EXPECT_EQ(texts(s), (std::vector<std::string>{"START", "k", "1", "a", "2", "b", "3", "krajc"}));
    const TBlok &head = s.withText("3");
    EXPECT_EQ(head.chy, 3);
    // chy is the branch's number within its case, and cgde the list index of the selector "k".
    // Both are checked because later insertions find their place by them.
    EXPECT_EQ(head.cgde, 1);
    EXPECT_EQ(head.Top, s.withText("b").bottom() + 10);
    EXPECT_EQ(s.at(7).Top, head.bottom());
    // The three shapes made up front are the ones the third branch adds.
    EXPECT_EQ(s.editor.connectors.size(), segmentsBefore + 3);
    // Copied first, because placeConnectors works on the editor's own list. Equal lists mean that
    // the insertion had already placed the connectors just as a separate pass does.
    const auto placed = s.editor.connectors;
    placeConnectors(s.editor);
    EXPECT_EQ(s.editor.connectors, placed);
    expectWellFormed(s);
    expectLayoutAgrees(s);
}

TEST(Insertion, NewBranchOfAnOpenCaseGoesLastAndMakesNoShapes)
{
    Session s;
    twoBranchCase(s);
    const std::size_t segmentsBefore = s.editor.connectors.size();
    on(s, "k", C::nbl, {"3"});

    EXPECT_EQ(texts(s), (std::vector<std::string>{"START", "k", "1", "a", "2", "b", "3"}));
    EXPECT_EQ(s.withText("3").chy, 3);
    EXPECT_EQ(s.withText("3").Top, s.withText("b").bottom() + 10);
    // The connector count stays as it was because the case has no end block yet; the closed case
    // in the test above gains three for the same command.
    EXPECT_EQ(s.editor.connectors.size(), segmentsBefore);
    expectWellFormed(s);
}

TEST(Insertion, EndOfProgramInAProcedureMarksOnlyThatProcedure)
{
    Session s;
    on(s, "START", C::prvi, {"m"});
    s.newSubDiagram(false, 300, 60, {"p"});
    run(s, C::prvi, {"q"});
    run(s, C::kp);

    EXPECT_EQ(s.kinds(1), (std::vector<oblici>{K::popr, K::prav, K::krajp}));
    // The end mark is set on the blocks already in the procedure, its head included, and not just
    // on the new END. The main program's list has to stay unmarked.
    for (auto &b : s.list(1))
        EXPECT_TRUE(b->endp) << kindName(b->oblik);
    for (auto &b : s.list(0))
        EXPECT_FALSE(b->endp) << kindName(b->oblik);
    const TBlok &end = s.at(2, 1);
    EXPECT_EQ(end.lines[0], "END");
    EXPECT_FALSE(end.hasMenu);
    EXPECT_FALSE(end.editOnDoubleClick);
    EXPECT_TRUE(end.selektovan);

    // The procedure is ended; the main program is not, and a block inserted
    // in the procedure later inherits the mark.
    s.select(1, 1);
    // With "q" selected the command is refused, since the procedure has its END already. "r" then
    // goes in after "q" at index 2, before the END, and carries the mark from the start.
    EXPECT_FALSE(s.command(C::kp));
    run(s, C::prvi, {"r"});
    EXPECT_TRUE(s.at(2, 1).endp);
    s.select(1, 0);
    run(s, C::kp);
    EXPECT_EQ(s.kinds(0), (std::vector<oblici>{K::krug, K::prav, K::krajp}));
    expectWellFormed(s);
}

TEST(Insertion, RepeatStartNeedsNoTextAndItsEndDoes)
{
    Session s;
    const int shows = s.ui.dialogShows;
    on(s, "START", C::rpo);
    // The head of a repeat loop carries no text, so the dialog must not open for it. The two shows
    // counted later are those of "a" and of the closing condition.
    EXPECT_EQ(s.ui.dialogShows, shows);
    const TBlok &head = s.at(1);
    EXPECT_EQ(head.oblik, K::rpetlja);
    EXPECT_EQ(head.brred, 0);
    EXPECT_EQ(head.Width, 100);
    EXPECT_EQ(head.centerX(), startCentre);
    EXPECT_FALSE(head.editOnDoubleClick);
    EXPECT_TRUE(head.hasMenu);

    run(s, C::prvi, {"a"});
    run(s, C::rkr, {"i > 3"});
    EXPECT_EQ(s.ui.dialogShows, shows + 2);
    EXPECT_EQ(texts(s), (std::vector<std::string>{"START", "rpetlja", "a", "i > 3"}));
    // "a" has the loop's index 1 as its seventh value, while the head and the closing block have
    // -1: the blocks that bound a loop do not count as inside it.
    const std::vector<Row> want = {
        {K::krug, "START", 1, 1, false, -1, -1, -1, 0},
        {K::rpetlja, "", 1, 2, false, -1, -1, -1, 0},
        {K::prav, "a", 1, 3, false, -1, 1, -1, 0},
        {K::krajr, "i > 3", 1, 4, false, -1, -1, -1, 0},
    };
    EXPECT_EQ(rows(s), want);
    EXPECT_TRUE(s.at(3).editOnDoubleClick);
    EXPECT_FALSE(s.editor.pending); // the refused command waits for no text
    expectLayoutAgrees(s);
}

TEST(Insertion, CaseOfOnlyAtTheEndOfTheDiagram)
{
    Session s;
    on(s, "START", C::prvi, {"a"});
    // Cleared so that the check after the refusal means something, as inserting "a" had set it.
    s.editor.modified = false;
    const auto before = rows(s);
    const int shows = s.ui.dialogShows;

    s.ui.expectMessage(caseNotLastMessage);
    // A block follows START, so the message appears and the dialog does not open. On "a", the last
    // block, the same command goes through.
    on(s, "START", C::cc, {"k"});
    EXPECT_EQ(s.ui.shownMessages, (std::vector<std::string>{caseNotLastMessage}));
    EXPECT_EQ(s.ui.dialogShows, shows);
    EXPECT_EQ(rows(s), before);
    EXPECT_FALSE(s.editor.modified);

    on(s, "a", C::cc, {"k"});
    EXPECT_EQ(s.kinds(), (std::vector<oblici>{K::krug, K::prav, K::cuslov}));
}

struct WidthCase {
    std::vector<std::string> lines;
    std::int64_t width;
    std::int64_t height;
};

class NewBlockText : public ::testing::TestWithParam<WidthCase> {};

// FakeUi measures 6 pixels per byte.
TEST_P(NewBlockText, WidthFromTheWidestLineKeepsTheCentre)
{
    // At 6 pixels a byte, nine characters measure 54 and the block keeps its 100; ten measure 60
    // and give 180; 42 measure 252 and give 420. The widest line counts, not the first: the 180
    // comes from the second of three.
    Session s;
    on(s, "START", C::prvi, GetParam().lines);
    const TBlok &b = s.at(1);
    EXPECT_EQ(b.brred, static_cast<std::int64_t>(GetParam().lines.size()));
    EXPECT_EQ(b.Width, GetParam().width);
    EXPECT_EQ(b.centerX(), startCentre);
    // The block grows evenly to both sides of START's centre: a width of 180 puts Left at 390, and
    // 420 puts it at 270.
    EXPECT_EQ(b.Left, startCentre - GetParam().width / 2);
    EXPECT_EQ(b.Top, startBottom);
    EXPECT_EQ(b.Height, GetParam().height);
    EXPECT_EQ(b.refy, startBottom + GetParam().height);
    EXPECT_EQ(b.font, BlockFont::arial);
    EXPECT_TRUE(b.hasMenu);
    EXPECT_TRUE(b.editOnDoubleClick);
    EXPECT_FALSE(b.draggable);
    EXPECT_EQ(b.pomak, 0);
    EXPECT_TRUE(b.selektovan);
    // The selection moves to the new block and leaves START, so the next command continues from
    // the insertion.
    EXPECT_FALSE(s.at(0).selektovan);
    EXPECT_TRUE(s.editor.modified);
    EXPECT_FALSE(s.editor.pending); // the refused command waits for no text
    EXPECT_EQ(s.editor.currentBlock, &b);
}

INSTANTIATE_TEST_SUITE_P(, NewBlockText,
                         ::testing::Values(WidthCase{{}, 100, 41},
                                           WidthCase{{"abcdefghi"}, 100, 41},
                                           WidthCase{{"x", "abcdefghij", "y"}, 180, 61},
                                           WidthCase{{std::string(42, 'w')}, 420, 41}));

// scrollX and scrollY are the scroll positions expected after build, not the distances moved.
// "AlreadyScrolled" therefore expects 100, the value it began with.
struct ScrollCase {
    const char *name;
    std::function<void(Session &)> build;
    std::int64_t scrollX;
    std::int64_t scrollY;
};

class Scrolling : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(Scrolling, ANewBlockOutsideTheClientAreaScrollsByItsSize)
{
    Session s;
    GetParam().build(s);
    EXPECT_EQ(s.ui.sx, GetParam().scrollX);
    EXPECT_EQ(s.ui.sy, GetParam().scrollY);
}

INSTANTIATE_TEST_SUITE_P(
    , Scrolling,
    ::testing::Values(
        // Seventeen blocks of 41 end at 738: only the last lies below 700.
        ScrollCase{"Down", [](Session &s) {
                       // The blocks are named by number, so each insertion finds the one before it
                       // by text: "0" goes after START, "1" after "0", and so on down the column.
                       for (int i = 0; i < 17; ++i)
                           on(s, i == 0 ? "START" : std::to_string(i - 1), C::prvi, {std::to_string(i)});
                   }, 0, 41 + 15},
        // Sixteen end at 697, inside.
        ScrollCase{"Inside", [](Session &s) {
                       for (int i = 0; i < 16; ++i)
                           on(s, i == 0 ? "START" : std::to_string(i - 1), C::prvi, {std::to_string(i)});
                   }, 0, 0},
        // 110 characters measure 660 pixels: 1100 wide, right edge 1030.
        ScrollCase{"Right", [](Session &s) { on(s, "START", C::prvi, {std::string(110, 'w')}); },
                   1100 + 15, 0},
        // Scrolled already: the block is compared in window coordinates.
        ScrollCase{"AlreadyScrolled", [](Session &s) {
                       s.ui.sy = 100;
                       // The last block ends at 738, which is 638 in a window already scrolled by
                       // 100. That is less than 700, so nothing moves.
                       for (int i = 0; i < 17; ++i)
                           on(s, i == 0 ? "START" : std::to_string(i - 1), C::prvi, {std::to_string(i)});
                   }, 0, 100}),
    [](const auto &info) { return std::string(info.param.name); });

struct Binding {
    MenuCommand command;
    oblici pending;
};

class TextCommands : public ::testing::TestWithParam<Binding> {};

// Choosing the command opens the dialog and notes the kind of block to come; the list still holds
// just START. The fitting place is not asked for here: C::rkr opens the dialog with no repeat loop
// open.
TEST_P(TextCommands, AskForTextWithTheirKind)
{
    Session s;
    s.editor.modified = false;
    const int shows = s.ui.dialogShows;
    runMenuCommand(s.editor, GetParam().command);
    EXPECT_EQ(s.ui.dialogShows, shows + 1);
    EXPECT_EQ(s.pendingKind(), GetParam().pending);
    EXPECT_EQ(s.kinds(), std::vector<oblici>{K::krug});
    EXPECT_FALSE(s.editor.modified);
}

INSTANTIATE_TEST_SUITE_P(
    , TextCommands,
    ::testing::Values(Binding{C::prvi, K::prav}, Binding{C::unos, K::ulaz}, Binding{C::iznos, K::izlaz},
                      Binding{C::elseuslov, K::uslov}, Binding{C::uslov, K::dauslov},
                      Binding{C::cc, K::cuslov}, Binding{C::nbl, K::ctelo},
                      Binding{C::wpo, K::wpetlja}, Binding{C::fpo, K::fpetlja},
                      Binding{C::rkr, K::krajr}, Binding{C::pf, K::func}));

TEST(Insertion, DaAndNeMoveTheCheckMark)
{
    Session s;
    EXPECT_TRUE(s.editor.daChecked);
    // Both commands are given twice in the test, or on a mark already set, because they set the
    // mark and do not toggle it: choosing the marked branch again must change nothing.
    runMenuCommand(s.editor, C::da);
    EXPECT_TRUE(s.editor.daChecked);
    runMenuCommand(s.editor, C::ne);
    EXPECT_FALSE(s.editor.daChecked);
    runMenuCommand(s.editor, C::ne);
    EXPECT_FALSE(s.editor.daChecked);
    runMenuCommand(s.editor, C::da);
    EXPECT_TRUE(s.editor.daChecked);
}

struct Refusal {
    const char *name;
    std::function<void(Session &)> build;
    const char *anchor;
    MenuCommand command;
};

class RefusedInsertion : public ::testing::TestWithParam<Refusal> {};

// The refusal comes after the dialog: the text "new" is confirmed first and the insertion then
// finds no place. Blocks, connectors, selection and the modified flag must be as before.
TEST_P(RefusedInsertion, ChangesNothingAndDropsTheText)
{
    Session s;
    GetParam().build(s);
    s.select(s.indexOfText(GetParam().anchor));
    s.editor.modified = false;
    const auto before = rows(s);
    const auto segments = s.editor.connectors;
    const std::int64_t selected = s.editor.koje_mesto;

    run(s, GetParam().command, {"new"});

    EXPECT_EQ(rows(s), before);
    EXPECT_EQ(s.editor.connectors, segments);
    EXPECT_EQ(s.editor.koje_mesto, selected);
    EXPECT_FALSE(s.editor.modified);
    EXPECT_FALSE(s.editor.pending); // the refused command waits for no text
    // The dropped text does not reach a block made without the dialog.
    on(s, "START", C::rpo);
    EXPECT_EQ(s.at(1).brred, 0);
}

INSTANTIATE_TEST_SUITE_P(
    , RefusedInsertion,
    ::testing::Values(
        Refusal{"ConditionFirstInAnEmptyCaseBranch", [](Session &s) {
                    // Branches "3" and "4" are added without blocks, so the selected head "3" is
                    // followed directly by the next head.
                    twoBranchCase(s);
                    on(s, "k", C::nbl, {"3"});
                    on(s, "k", C::nbl, {"4"});
                }, "3", C::elseuslov},
        Refusal{"CaseBranchAfterAnOpenCondition", [](Session &s) {
                    // The condition "c" is not closed, so the first branch has no end after which
                    // a second could start.
                    on(s, "START", C::cc, {"k"});
                    run(s, C::nbl, {"1"});
                    run(s, C::elseuslov, {"c"});
                    run(s, C::prvi, {"y"});
                }, "k", C::nbl},
        Refusal{"CaseBranchAfterAnOpenInnerCase", [](Session &s) {
                    on(s, "START", C::cc, {"k"});
                    run(s, C::nbl, {"1"});
                    run(s, C::cc, {"k2"});
                    run(s, C::nbl, {"i1"});
                    run(s, C::prvi, {"a"});
                }, "k", C::nbl},
        Refusal{"CaseBranchAfterABareInnerCase", [](Session &s) {
                    // The inner case has not even one branch. This differs from the entry before
                    // it, where the search meets an open inner case with blocks in it.
                    on(s, "START", C::cc, {"k"});
                    run(s, C::nbl, {"1"});
                    run(s, C::cc, {"k2"});
                }, "k", C::nbl}),
    [](const auto &info) { return std::string(info.param.name); });

// A new case branch head keeps pos 1 until the next layout; the no-branch
// search of a condition must not take it for the first block of the branch.
TEST(InsertionMends, NoBranchSearchPassesOverACaseBranchHead)
{
    Session s;
    on(s, "START", C::elseuslov, {"c"});
    run(s, C::ne);
    run(s, C::prvi, {"n0"});
    run(s, C::cc, {"k"});
    run(s, C::nbl, {"1"});
    // Checks the condition the test rests on: were the head numbered otherwise, the search could
    // not mistake it and the test would pass without showing anything.
    ASSERT_EQ(s.withText("1").nest->pos, 1);

    on(s, "c", C::prvi, {"m"});

    EXPECT_EQ(texts(s), (std::vector<std::string>{"START", "c", "m", "n0", "k", "1"}));
    EXPECT_EQ(rows(s)[2], (Row{K::prav, "m", 2, 1, false, 1, -1, -1, 0}));
    // "m" goes in before the case and moves "k" from index 3 to 4. The branch head's stored index
    // has to move with it.
    EXPECT_EQ(s.withText("1").cgde, s.indexOfText("k"));
    expectWellFormed(s);
}

// Branch 1 of the case holds an if-then-else whose yes branch holds another,
// closed one: the count of branch heads must pass over the outer one whole.
TEST(InsertionMends, BranchHeadCountSkipsANestedConditionToItsOwnJoin)
{
    Session s;
    on(s, "START", C::cc, {"k"});
    run(s, C::nbl, {"1"});
    run(s, C::elseuslov, {"c"});
    run(s, C::elseuslov, {"c2"});
    run(s, C::prvi, {"p"});
    on(s, "c2", C::ne);
    run(s, C::prvi, {"q"});
    run(s, C::kraj_elseuslova);
    // The mark is still on Ne from the inner condition, so "r" goes to the no branch of "c".
    // Inserting on "c" is possible because "c2" has been closed, which leaves "c" open.
    on(s, "c", C::prvi, {"r"});
    run(s, C::kraj_elseuslova);
    ASSERT_EQ(texts(s), (std::vector<std::string>{"START", "k", "1", "c", "c2", "p", "q", "krajif", "r", "krajif"}));

    on(s, "k", C::nbl, {"2"});
    EXPECT_EQ(s.withText("2").chy, 2);
    // Index 9 is the join of the outer condition "c". The inner join at 7 must not be taken for
    // it, or the branch would be placed inside the condition.
    EXPECT_EQ(s.withText("2").Top, s.at(9).bottom() + 10);
    run(s, C::prvi, {"z"});
    on(s, "k", C::nbl, {"3"});

    EXPECT_EQ(texts(s), (std::vector<std::string>{"START", "k", "1", "c", "c2", "p", "q", "krajif", "r",
                                                  "krajif", "2", "z", "3"}));
    EXPECT_EQ(s.withText("3").chy, 3);
    EXPECT_EQ(s.withText("3").cgde, 1);
    EXPECT_EQ(s.withText("3").Top, s.withText("z").bottom() + 10);
    expectWellFormed(s);
    expectLayoutAgrees(s, false);
}

// A case in a branch of another case: a new outer branch goes after the inner
// case's end, not among the inner branches.
TEST(InsertionMends, NewOuterBranchPassesOverAnInnerCase)
{
    Session s;
    on(s, "START", C::cc, {"k"});
    run(s, C::nbl, {"1"});
    run(s, C::cc, {"k2"});
    run(s, C::nbl, {"i1"});
    run(s, C::prvi, {"a"});
    on(s, "k2", C::nbl, {"i2"});
    run(s, C::prvi, {"b"});
    // "b" is selected, so this closes the inner case "k2" and leaves "k" open. The end block lands
    // at index 8, and branch "2" is expected right after it.
    run(s, C::kc);

    on(s, "k", C::nbl, {"2"});
    EXPECT_EQ(texts(s), (std::vector<std::string>{"START", "k", "1", "k2", "i1", "a", "i2", "b", "krajc", "2"}));
    const TBlok &head = s.withText("2");
    EXPECT_EQ(head.chy, 2);
    EXPECT_EQ(head.cgde, 1);
    EXPECT_EQ(head.Top, s.at(8).bottom() + 10);

    run(s, C::prvi, {"z"});
    // Closes the outer case, so branch "3" has to go before the last krajc. The search now passes
    // one end block, that of "k2", and stops at the other.
    on(s, "z", C::kc);
    on(s, "k", C::nbl, {"3"});
    EXPECT_EQ(texts(s), (std::vector<std::string>{"START", "k", "1", "k2", "i1", "a", "i2", "b", "krajc",
                                                  "2", "z", "3", "krajc"}));
    EXPECT_EQ(s.withText("3").chy, 3);
    EXPECT_EQ(s.withText("3").Top, s.withText("z").bottom() + 10);
    // The inner heads keep pointing at "k2", index 3; the outer ones point at "k", index 1.
    EXPECT_EQ(s.withText("i2").cgde, 3);
    expectWellFormed(s);
    expectLayoutAgrees(s);
}

// A small program: a while loop holding an if-then-else, then END.
TEST(Insertion, WhileLoopHoldingAnIfThenElse)
{
    Session s;
    on(s, "START", C::wpo, {"i < 10"});
    run(s, C::prvi, {"a"});
    run(s, C::elseuslov, {"a > 0"});
    run(s, C::prvi, {"y1"});
    on(s, "a > 0", C::ne);
    run(s, C::prvi, {"n1"});
    run(s, C::kraj_elseuslova);
    // Checked here with the loop still open, as the invariants must hold after each structure is
    // closed and not just in the finished program.
    expectWellFormed(s);
    run(s, C::prvi, {"b"});
    run(s, C::wkr);
    run(s, C::kp);

    // The join has pos 5 and carries on the numbering of the loop's column: the branch blocks y1
    // and n1 count from 1 on their own. The loop's end and END have -1 for the loop.
    const std::vector<Row> want = {
        {K::krug, "START", 1, 1, false, -1, -1, -1, 0},
        {K::wpetlja, "i < 10", 1, 2, false, -1, -1, -1, 0},
        {K::prav, "a", 1, 3, false, -1, 1, -1, 0},
        {K::uslov, "a > 0", 1, 4, false, -1, 1, -1, 0},
        {K::prav, "y1", 2, 1, true, 3, -1, -1, 0},
        {K::prav, "n1", 2, 1, false, 3, -1, -1, 0},
        {K::krajif, "", 1, 5, false, -1, 1, -1, 0},
        {K::prav, "b", 1, 6, false, -1, 1, -1, 0},
        {K::krajw, "", 1, 7, false, -1, -1, -1, 0},
        {K::krajp, "END", 1, 8, false, -1, -1, -1, 0},
    };
    EXPECT_EQ(rows(s), want);
    for (auto &b : s.list())
        EXPECT_TRUE(b->endp) << kindName(b->oblik);
    EXPECT_EQ(s.withText("y1").Top, s.withText("n1").Top);
    // Index 6 is the join. Both branches hold one block of the same height, so it stands directly
    // below either of them.
    EXPECT_EQ(s.at(6).Top, s.withText("y1").bottom());
    expectWellFormed(s);
    expectLayoutAgrees(s);
}

// Insertions before a case that call for no layout move its selector; the
// case's indexes must follow it, or its next branch lands first.
TEST(Insertion, CaseIndexesFollowTheSelectorWhenBlocksGoInBeforeIt)
{
    Session s;
    on(s, "START", C::prvi, {"p"});
    run(s, C::cc, {"k"});
    run(s, C::nbl, {"1"});
    run(s, C::prvi, {"a"});
    on(s, "k", C::nbl, {"2"});
    run(s, C::prvi, {"b"});
    // "k" stands at index 2 here. Inserting "u", "x" and "y" moves it to 3, 4 and 5, which is the
    // cgde expected of the third branch at the end.
    on(s, "p", C::elseuslov, {"u"});
    run(s, C::prvi, {"x"});
    expectWellFormed(s);
    run(s, C::prvi, {"y"});
    expectWellFormed(s);

    on(s, "k", C::nbl, {"3"});
    EXPECT_EQ(texts(s), (std::vector<std::string>{"START", "p", "u", "x", "y", "k", "1", "a", "2", "b", "3"}));
    EXPECT_EQ(s.withText("3").chy, 3);
    EXPECT_EQ(s.withText("3").cgde, 5);
    expectWellFormed(s);
}

} // namespace
} // namespace tok::test
