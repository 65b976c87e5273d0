// "Pomeri" and dragging a whole diagram.
#include "layout/connectors.h"
#include "layout/moving.h"
#include "layout/placeblocks.h"
#include "model/diagramstore.h"
#include "shapes.h"

#include <gtest/gtest.h>

namespace tok::test {
namespace {

// 0 START, 1 uslov (d = 1), 2 yes block, 3 uslov opening the no branch,
// 4 its yes block, 5 its no block (pomak 7), 6 inner join, 7 no block,
// 8 outer join, 9 prav.
void buildNested(Session &s)
{
    // Depth is carried by hy: the branch blocks of a condition at depth 1 have hy 2 and name it
    // through parent. pos 1 marks a block that opens a branch, and without yesBranch that branch
    // is the no branch.
    appendBlock(s, {.kind = K::uslov});                                                      // 1
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .yesBranch = true, .parent = 1});    // 2
    appendBlock(s, {.kind = K::uslov, .hy = 2, .pos = 1, .parent = 1});                      // 3
    appendBlock(s, {.kind = K::prav, .hy = 3, .pos = 1, .yesBranch = true, .parent = 3});    // 4
    // The nonzero pomak makes a change visible: a move that cleared or overwrote the value of a
    // deeper block would not leave 7.
    appendBlock(s, {.kind = K::prav, .hy = 3, .pos = 1, .parent = 3, .pomak = 7});           // 5
    // The inner join sits at the depth of the condition it closes, hy 2 under parent 1, so it
    // belongs to the outer no branch and moves as one of its blocks.
    appendBlock(s, {.kind = K::krajif, .hy = 2, .parent = 1});                               // 6
    appendBlock(s, {.kind = K::prav, .hy = 2, .parent = 1});                                 // 7
    appendBlock(s, {.kind = K::krajif, .hy = 1});                                            // 8
    appendBlock(s, {.kind = K::prav});                                                       // 9
    Sredi1Click(s.editor);
}

// A copy of the values a move can change, taken so that positions before and after can be
// compared.
struct Place {
    std::int64_t left, top, pomak;
};

// Snapshots diagram d in list order, so an index into the result is the block's index in the
// diagram. The values are copied, and later moves leave an earlier snapshot as it was.
std::vector<Place> places(Session &s, std::int64_t d = 0)
{
    std::vector<Place> p;
    for (auto &b : s.list(d))
        p.push_back({b->Left, b->Top, b->pomak});
    return p;
}

// Each call shifts the branch by 30 pixels, so two calls must add up to 60. The whole subtree
// changes its Left, but pomak is updated just for the blocks directly in the branch.
TEST(MoveBranch, TwoPomeriWithNeMoveTheNoBranchSixtyLeft)
{
    Session s;
    buildNested(s);
    s.select(1);
    // Cleared after the setup so that the check below shows whether moveBranch itself sets the
    // flag.
    s.editor.modified = false;
    const auto before = places(s);
    moveBranch(s.editor, s.list(), 1, false);
    moveBranch(s.editor, s.list(), 1, false);
    const auto after = places(s);
    for (std::int64_t i : {3, 4, 5, 6, 7})
        EXPECT_EQ(after[i].left, before[i].left - 60) << i;
    // The condition, its yes block, the outer join and the block after it lie outside the no
    // branch, so they keep their place.
    for (std::int64_t i : {0, 1, 2, 8, 9})
        EXPECT_EQ(after[i].left, before[i].left) << i;
    for (std::int64_t i : {3, 6, 7})
        EXPECT_EQ(after[i].pomak, -60) << i; // depth d + 1
    EXPECT_EQ(after[4].pomak, 0);            // deeper blocks keep theirs
    EXPECT_EQ(after[5].pomak, 7);
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].top, before[i].top) << i;
    EXPECT_FALSE(s.editor.modified);
    EXPECT_EQ(s.editor.koja_lista, 0);
    EXPECT_EQ(s.editor.koje_mesto, 1);
    EXPECT_TRUE(s.at(1).selektovan);
    // The connectors follow: the condition's no arm now ends 60 px further left.
    const std::vector<Segment> moved = s.editor.connectors;
    // A full pass over the moved blocks must reproduce the pool that moveBranch left, which shows
    // that its segments were already up to date.
    placeConnectors(s.editor);
    EXPECT_EQ(s.editor.connectors, moved);
    // Segments lie in block order and START has none, so the condition's four come first: yes arm,
    // yes drop, no arm, no drop. Index 2 is the no arm, whose left end is the centre of the
    // branch's first block.
    EXPECT_EQ(s.editor.connectors[2].left, s.at(3).centerX());
}

// The yes branch holds a complete inner condition. Its own no block, 4, must not end the moved
// range, which runs up to block 6, the opener of the outer no branch.
TEST(MoveBranch, PomeriWithDaMovesTheWholeYesBranchRight)
{
    Session s;
    appendBlock(s, {.kind = K::uslov});                                                      // 1
    appendBlock(s, {.kind = K::uslov, .hy = 2, .pos = 1, .yesBranch = true, .parent = 1});   // 2
    appendBlock(s, {.kind = K::prav, .hy = 3, .pos = 1, .yesBranch = true, .parent = 2});    // 3
    appendBlock(s, {.kind = K::prav, .hy = 3, .pos = 1, .parent = 2});                       // 4
    appendBlock(s, {.kind = K::krajif, .hy = 2, .yesBranch = true, .parent = 1});            // 5
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .parent = 1});                       // 6
    appendBlock(s, {.kind = K::krajif, .hy = 1});                                            // 7
    Sredi1Click(s.editor);
    const auto before = places(s);
    moveBranch(s.editor, s.list(), 1, true);
    const auto after = places(s);
    for (std::int64_t i : {2, 3, 4, 5})
        EXPECT_EQ(after[i].left, before[i].left + 30) << i;
    for (std::int64_t i : {0, 1, 6, 7})
        EXPECT_EQ(after[i].left, before[i].left) << i;
    // The inner condition and its join are at hy 2 and record the 30 pixels. Blocks 3 and 4, at hy
    // 3, move without recording it.
    EXPECT_EQ(after[2].pomak, 30);
    EXPECT_EQ(after[5].pomak, 30);
    EXPECT_EQ(after[3].pomak, 0);
    EXPECT_EQ(after[4].pomak, 0);
}

TEST(MoveBranch, PomeriWithDaOnAnEmptyYesBranchMovesNothing)
{
    Session s;
    buildEmptyYes(s);
    Sredi1Click(s.editor);
    s.editor.connectors.push_back({1, 2, 3, 4}); // a stale segment
    const auto before = places(s);
    moveBranch(s.editor, s.list(), 1, true);
    const auto after = places(s);
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].left, before[i].left) << i;
        EXPECT_EQ(after[i].pomak, before[i].pomak) << i;
    }
    // Four segments for the condition and four for the join; the stale one would have made nine.
    EXPECT_EQ(s.editor.connectors.size(), 8u); // placed again
}

// A case branch head never is the first block of the no branch.
TEST(MoveBranch, ACaseHeadIsNotTakenForTheNoBranch)
{
    Session s;
    appendBlock(s, {.kind = K::uslov});                                                      // 1
    appendBlock(s, {.kind = K::cuslov, .hy = 2, .pos = 1, .yesBranch = true, .parent = 1});  // 2
    // A new head that still has pos 1 and (wrongly) "Ne".
    appendBlock(s, {.kind = K::ctelo, .hy = 2, .cgde = 2, .chy = 1, .pos = 1, .parent = 1}); // 3
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .parent = 1});                       // 4
    appendBlock(s, {.kind = K::krajif, .hy = 1});                                            // 5
    // No layout runs first, because the head has to reach moveBranch with pos 1 still set.
    auto before = places(s);
    moveBranch(s.editor, s.list(), 1, true); // "Da"
    auto after = places(s);
    // Taking the head at 3 for the no branch would stop the yes move after block 2, and block 3
    // would stay behind.
    EXPECT_EQ(after[2].left, before[2].left + 30);
    EXPECT_EQ(after[3].left, before[3].left + 30);
    EXPECT_EQ(after[4].left, before[4].left);
    // The first move already shifted blocks 2 and 3, so the second is measured from the new
    // positions.
    before = after;
    moveBranch(s.editor, s.list(), 1, false); // "Ne": starts at the real no branch
    after = places(s);
    EXPECT_EQ(after[3].left, before[3].left);
    EXPECT_EQ(after[4].left, before[4].left - 30);
    EXPECT_EQ(after[5].left, before[5].left);
}

TEST(MoveBranch, MovedBranchWidensTheRailsOfAnEnclosingLoop)
{
    Session s;
    appendBlock(s, {.kind = K::wpetlja});                                                    // 1
    appendBlock(s, {.kind = K::uslov, .gde = 1});                                            // 2
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .yesBranch = true, .parent = 2});    // 3
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .parent = 2});                       // 4
    appendBlock(s, {.kind = K::krajif, .hy = 1, .gde = 1});                                  // 5
    appendBlock(s, {.kind = K::krajw});                                                      // 6
    Sredi1Click(s.editor);
    s.editor.connectors.clear();
    // The counter goes back to 0 along with the emptied pool, so that the loop end's segments
    // start at index 0 and its left rail is at index 1.
    s.editor.segmentCounter = 0;
    connectBlock(s.editor, s.list(), true, 6);
    const std::int64_t rail = s.editor.connectors[1].left;
    moveBranch(s.editor, s.list(), 2, false);
    // moveBranch has filled the pool with the whole picture again, so it is emptied once more
    // before the rail is read at the same index.
    s.editor.connectors.clear();
    s.editor.segmentCounter = 0;
    connectBlock(s.editor, s.list(), true, 6);
    // The no block is the leftmost block inside the loop, so the rail follows its 30 pixels
    // exactly.
    EXPECT_EQ(s.editor.connectors[1].left, rail - 30);
}

TEST(Drag, OnlyFirstBlocksAreAccepted)
{
    Session s;
    buildIfThenElse(s);
    EXPECT_TRUE(FormDragOver(&s.at(0)));
    const std::int64_t p = appendDiagram(s, K::popr, 10, 10);
    const std::int64_t f = appendDiagram(s, K::pofu, 10, 10);
    EXPECT_TRUE(FormDragOver(&s.at(0, p)));
    EXPECT_TRUE(FormDragOver(&s.at(0, f)));
    for (std::int64_t i = 1; i < count(s.list()); ++i)
        EXPECT_FALSE(FormDragOver(&s.at(i))) << i;
    EXPECT_FALSE(FormDragOver(nullptr));
}

// The heading lands 20 pixels left of and above the drop point: 500, 600 gives 480, 580. From 100,
// 400 that is a shift of 380 and 180, which every other block of the diagram must share.
TEST(Drag, DropMovesEveryBlockOfTheDiagramByTheSameOffset)
{
    Session s;
    buildIfThenElse(s);
    const std::int64_t p = appendDiagram(s, K::popr, 100, 400);

    appendBlock(s, {.kind = K::uslov}, p);
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .parent = 1}, p);
    appendBlock(s, {.kind = K::krajif, .hy = 1}, p);
    Sredi1Click(s.editor);
    // The selection is put in the main program while another diagram is dragged, so the checks at
    // the end show that the drop does not take it over.
    s.select(3);
    s.editor.modified = true;
    const auto main = places(s, 0);
    const auto before = places(s, p);
    FormDragDrop(s.editor, s.at(0, p), 500, 600);
    const auto after = places(s, p);
    EXPECT_EQ(s.at(0, p).Left, 480);
    EXPECT_EQ(s.at(0, p).Top, 580);
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].left - before[i].left, 380) << i;
        EXPECT_EQ(after[i].top - before[i].top, 180) << i;
    }
    const auto mainAfter = places(s, 0);
    for (std::size_t i = 0; i < main.size(); ++i) {
        EXPECT_EQ(mainAfter[i].left, main[i].left) << i;
        EXPECT_EQ(mainAfter[i].top, main[i].top) << i;
    }
    EXPECT_TRUE(s.editor.modified);
    EXPECT_EQ(s.editor.koja_lista, 0);
    EXPECT_EQ(s.editor.koje_mesto, 3);
    // The full pass placed the moved diagram's lines.
    const std::vector<Segment> placed = s.editor.connectors;
    placeConnectors(s.editor);
    EXPECT_EQ(s.editor.connectors, placed);
    // Each diagram has one condition and one join, with four segments apiece.
    EXPECT_EQ(placed.size(), 16u);
    // The main program's eight segments come first, so index 8 is the yes arm of the dragged
    // condition. It runs 5 pixels below the middle of that block.
    EXPECT_EQ(placed[8].top, s.at(1, p).Top + 5 + s.at(1, p).Height / 2);
}

TEST(Drag, DropToNegativeCoordinatesIsAllowedAndModifiedStaysFalse)
{
    Session s;
    buildIfThenElse(s);
    Sredi1Click(s.editor);
    s.editor.modified = false;
    FormDragDrop(s.editor, s.at(0), 0, 5);
    EXPECT_EQ(s.at(0).Left, -20);
    EXPECT_EQ(s.at(0).Top, -15);
    // Block 7 shared the heading's left edge of 430, so the shift of -450 brings it to -20 as
    // well.
    EXPECT_EQ(s.at(7).Left, -20);
    EXPECT_FALSE(s.editor.modified);
    EXPECT_TRUE(s.at(0).selektovan);
}

TEST(Drag, DropOfANonHeadingMovesNothing)
{
    Session s;
    buildIfThenElse(s);
    const auto before = places(s);
    FormDragDrop(s.editor, s.at(3), 900, 900);
    const auto after = places(s);
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].left, before[i].left) << i;
}

TEST(Drag, DiagramFoundEvenWhenPripIsWrong)
{
    Session s;
    const std::int64_t p = appendDiagram(s, K::popr, 100, 400);
    appendBlock(s, {.kind = K::prav}, p);
    // If the drop looked up the diagram through prip, it would move the main program instead,
    // which the last check would catch.
    s.at(0, p).prip = 0; // malformed: names the main program
    FormDragDrop(s.editor, s.at(0, p), 220, 520);
    EXPECT_EQ(s.at(0, p).Left, 200);
    // The heading's new Top is 520 - 20 = 500, and the block below it starts one block height, 41,
    // further down.
    EXPECT_EQ(s.at(1, p).Top, 541);
    EXPECT_EQ(s.at(0).Left, 430); // the main program stays
}

} // namespace
} // namespace tok::test
