// Vertical placement and the repair of the bookkeeping fields.
#include "layout/connectors.h"
#include "layout/placeblocks.h"
#include "shapes.h"

#include <gtest/gtest.h>

namespace tok::test {
namespace {

void layout(Session &s, std::int64_t d = 0)
{
    // Runs the placement pass alone on diagram d, without Sredi1Click or the Relayout command
    // around it, so a failure in the tests that use this helper points to placeBlocks itself.
    placeBlocks(s.editor, s.list(d));
}

TEST(PlaceBlocks, OnlyFirstBlockIsLeftUnchanged)
{
    Session s;
    // START normally sits at Top 0. With 17 instead, a pass that reset the first block would show
    // up in the dump.
    s.at(0).Top = 17;
    const std::string before = layoutDump(s.editor);
    layout(s);
    EXPECT_EQ(layoutDump(s.editor), before);
}

TEST(PlaceBlocks, StraightSequenceStacksWithoutGaps)
{
    Session s;
    // START is 41 high, so its bottom is at 66 and block 1 must come up from 500 to 66. The Tops
    // given below are out of order and one is negative, so a correct stack can only come from the
    // layout.
    s.at(0).Top = 25;
    appendBlock(s, {.kind = K::prav, .lines = 3, .top = 500});
    appendBlock(s, {.kind = K::ulaz, .top = 0});
    appendBlock(s, {.kind = K::izlaz, .lines = 2, .top = -40});
    appendBlock(s, {.kind = K::func, .top = 9});
    appendBlock(s, {.kind = K::krajp, .top = 3});
    layout(s);
    EXPECT_EQ(s.at(0).Top, 25); // the first block never moves
    for (std::int64_t i = 1; i < count(s.list()); ++i) {
        EXPECT_EQ(s.at(i).Top, s.at(i - 1).bottom()) << i;
        // On a straight run the pos goes up by one per block, whatever its kind: index 1 gets 2,
        // and the last block, index 5, gets 6.
        EXPECT_EQ(s.at(i).nest->pos, i + 1) << i;
    }
}

TEST(PlaceBlocks, IfThenElseBranchesStartLevelAndJoinTakesTheLowerBottom)
{
    Session s;
    buildIfThenElse(s);
    // 999 wipes out Tops that might be right by luck. START (krug) is left alone because the
    // others are stacked from it: 0 + 41 gives block 1 its Top of 41.
    for (auto &b : s.list())
        if (b->oblik != K::krug)
            b->Top = 999;
    layout(s);
    EXPECT_EQ(s.at(1).Top, 41);
    EXPECT_EQ(s.at(2).Top, 82);
    EXPECT_EQ(s.at(3).Top, 123); // first yes block
    EXPECT_EQ(s.at(4).Top, 164);
    EXPECT_EQ(s.at(5).Top, 123); // first no block: level with the yes branch
    EXPECT_EQ(s.at(6).Top, 205); // join: max(164, 205)
    // The join is 15 high, not 41 like a one-line block, so the next block starts at 205 + 15 =
    // 220.
    EXPECT_EQ(s.at(7).Top, 220);
    // Each branch counts its pos from 1. The join goes on from the condition and ignores the
    // length of the branches: block 1 has 2, the condition 3, the join 4 and the block after it 5.
    EXPECT_EQ(s.at(3).nest->pos, 1);
    EXPECT_EQ(s.at(4).nest->pos, 2);
    EXPECT_EQ(s.at(5).nest->pos, 1);
    EXPECT_EQ(s.at(6).nest->pos, 4); // condition's pos + 1
    EXPECT_EQ(s.at(7).nest->pos, 5);
}

TEST(PlaceBlocks, LongerNoBranchDecidesTheJoin)
{
    Session s;
    appendBlock(s, {.kind = K::uslov});
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .yesBranch = true, .parent = 1});
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .parent = 1});
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 2, .parent = 1, .lines = 4});
    appendBlock(s, {.kind = K::krajif, .hy = 1});
    layout(s);
    // The condition spans 41 to 82, so both branches start at 82. The yes branch is over at 123,
    // while the second no block only starts there and has four lines, so its bottom must win.
    EXPECT_EQ(s.at(3).Top, 82);
    EXPECT_EQ(s.at(4).Top, 123);
    EXPECT_EQ(s.at(5).Top, s.at(4).bottom());
}

TEST(PlaceBlocks, EmptyYesBranchJoinUnderTheNoBranch)
{
    Session s;
    // With no yes block to measure, the yes side of the join's maximum falls back to the bottom of
    // the condition itself.
    buildEmptyYes(s);
    layout(s);
    EXPECT_EQ(s.at(2).Top, 82); // the condition's bottom
    EXPECT_EQ(s.at(3).Top, 123);
    EXPECT_EQ(s.at(4).Top, 164); // max(condition bottom 82, last no bottom 164)
}

TEST(PlaceBlocks, JoinCopiesItsConditionsFields)
{
    Session s;
    appendBlock(s, {.kind = K::wpetlja});
    // The condition has no parent yet carries yesBranch = true, the opposite of the join's false
    // below. That way the assertion on the flag can only hold if it was copied.
    appendBlock(s, {.kind = K::uslov, .gde = 1, .yesBranch = true});
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .parent = 2});
    // A join whose fields are stale: the layout gives it the condition's.
    appendBlock(s, {.kind = K::krajif, .hy = 1, .gde = 7, .cgde = 9, .chy = 9, .pos = 2, .yesBranch = false});
    layout(s);
    const TBlok &j = s.at(4);
    EXPECT_EQ(j.gde, 1);
    EXPECT_EQ(j.cgde, -1);
    EXPECT_EQ(j.chy, 0);
    EXPECT_TRUE(j.nest->yesBranch);
    EXPECT_EQ(j.nest->parent, nullptr);
    EXPECT_EQ(j.nest->pos, s.at(2).nest->pos + 1);
}

TEST(PlaceBlocks, CaseHeadsTenBelowAndEndRightUnderTheLastBranch)
{
    Session s;
    buildCase(s, 3);
    layout(s);
    // Each ctelo leaves a gap of 10 under the block above it, whether that is the cuslov or the
    // last block of the previous branch. Ordinary blocks and the krajc leave none.
    EXPECT_EQ(s.at(2).Top, s.at(1).bottom() + 10);
    EXPECT_EQ(s.at(3).Top, s.at(2).bottom());
    EXPECT_EQ(s.at(4).Top, s.at(3).bottom() + 10);
    EXPECT_EQ(s.at(6).Top, s.at(5).bottom() + 10);
    EXPECT_EQ(s.at(8).Top, s.at(7).bottom()); // krajc
    for (int b = 1; b <= 3; ++b) {
        EXPECT_EQ(s.at(2 * b).chy, b);
        EXPECT_EQ(s.at(2 * b).cgde, 1);
        EXPECT_EQ(s.at(2 * b + 1).chy, b);
        EXPECT_EQ(s.at(2 * b + 1).cgde, 1);
    }
    // The krajc already belongs to the level around the case, here no case at all: cgde -1 and
    // branch 0. Its pos likewise goes on from the cuslov, not from the last branch.
    EXPECT_EQ(s.at(8).cgde, -1);
    EXPECT_EQ(s.at(8).chy, 0);
    EXPECT_EQ(s.at(8).nest->pos, s.at(1).nest->pos + 1);
}

TEST(PlaceBlocks, CaseHeadCgdeOffByOneIsRepaired)
{
    // The right cgde is 1, the index of the cuslov, so 0 and 2 miss it by one on either side. The
    // chy is repaired in the same pass: block 3 above is in branch 1, so the head at 4 becomes
    // branch 2, and block 5 takes 2 from its head.
    for (std::int64_t wrong : {0, 2}) {
        Session s;
        buildCase(s, 2);
        s.at(4).cgde = wrong; // second head
        s.at(4).chy = 1;      // equal to the block above: becomes 2
        s.at(5).chy = 7;      // follows its head
        layout(s);
        EXPECT_EQ(s.at(4).cgde, 1) << wrong;
        EXPECT_EQ(s.at(4).chy, 2) << wrong;
        EXPECT_EQ(s.at(5).cgde, 1) << wrong;
        EXPECT_EQ(s.at(5).chy, 2) << wrong;
    }
}

TEST(PlaceBlocks, BlockInsertedAtTheHeadOfAMovedBranchFollowsIt)
{
    Session s;
    appendBlock(s, {.kind = K::uslov});
    // Yes branch moved twice (+60): a new first block X (pomak 0) before the former first F.
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .yesBranch = true, .parent = 1});
    // X and F both claim pos 1 here, as do the two no blocks further down. The layout has to
    // renumber as well as shift, which is why F and G are expected to end with pos 2.
    TBlok &F = appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .yesBranch = true, .parent = 1,
                               .pomak = 60, .centre = 640});
    // No branch moved twice (-60), likewise.
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .parent = 1});
    TBlok &G = appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .parent = 1, .pomak = -60,
                               .centre = 320});
    appendBlock(s, {.kind = K::krajif, .hy = 1});
    // The Lefts are read before the layout so that the checks measure only the shift and do not
    // depend on block widths.
    const std::int64_t xLeft = s.at(2).Left, fLeft = F.Left, nLeft = s.at(4).Left, gLeft = G.Left;
    layout(s);
    // The new first block takes over the pomak of the block below it, and its Left moves by the
    // same amount: 60 to the right here, 60 to the left in the no branch. F and G, already in
    // place, must not move again.
    EXPECT_EQ(s.at(2).Left, xLeft + 60);
    EXPECT_EQ(s.at(2).pomak, 60);
    EXPECT_EQ(F.Left, fLeft);
    EXPECT_EQ(F.nest->pos, 2);
    EXPECT_EQ(s.at(4).Left, nLeft - 60);
    EXPECT_EQ(s.at(4).pomak, -60);
    EXPECT_EQ(G.Left, gLeft);
    EXPECT_EQ(G.nest->pos, 2);
    // The first block of the diagram never moves.
    EXPECT_EQ(s.at(0).Left, 430);
    EXPECT_EQ(s.at(0).Top, 0);
}

TEST(PlaceBlocks, FirstBlockKeepsItsLeftWhateverTheSecondsPomak)
{
    Session s;
    // This looks like the inserted-block case above: a block with pomak 0 directly over one with
    // 45. Applied to START, that shift would give Left 475 instead of 430.
    appendBlock(s, {.kind = K::prav, .pomak = 45});
    layout(s);
    EXPECT_EQ(s.at(0).Left, 430);
    EXPECT_EQ(s.at(0).Top, 0);
    EXPECT_EQ(s.at(0).pomak, 0);
}

TEST(PlaceBlocks, LoopEndTakesTheLevelAroundItsHead)
{
    Session s;
    appendBlock(s, {.kind = K::wpetlja});                 // 1
    appendBlock(s, {.kind = K::fpetlja, .gde = 1});       // 2
    appendBlock(s, {.kind = K::prav, .gde = 2});          // 3
    appendBlock(s, {.kind = K::krajf, .gde = 5});         // 4: stale
    appendBlock(s, {.kind = K::krajw, .gde = 5});         // 5: stale
    layout(s);
    // An end is found through the block above it. Block 3 has gde 2, and block 2 has gde 1, so the
    // krajf gets 1. The krajw then reads the krajf's repaired 1 and takes block 1's gde, -1. The
    // ends must therefore be repaired from top to bottom.
    EXPECT_EQ(s.at(4).gde, 1);
    EXPECT_EQ(s.at(5).gde, -1);
    EXPECT_EQ(s.at(4).Top, s.at(3).bottom());
    EXPECT_EQ(s.at(5).Top, s.at(4).bottom());
}

// A body emptied by deletions leaves the head right before its end.
TEST(PlaceBlocks, EmptiedLoopBodyEndTakesItsHeadsGde)
{
    Session s;
    appendBlock(s, {.kind = K::wpetlja});                // 1 outer head
    appendBlock(s, {.kind = K::wpetlja, .gde = 1});      // 2 inner head, body emptied
    // Here the block above is the inner head itself, with gde 1. Following that index as for a
    // filled body would read block 1's gde, -1, and put the inner end outside the outer loop.
    appendBlock(s, {.kind = K::krajw, .gde = 9});        // 3 inner end
    appendBlock(s, {.kind = K::krajw, .gde = 9});        // 4 outer end
    appendBlock(s, {.kind = K::dauslov});                // 5 if-then, body emptied
    appendBlock(s, {.kind = K::krajda, .gde = 9});       // 6
    layout(s);
    EXPECT_EQ(s.at(3).gde, 1);  // the inner head's own gde, not L[1].gde
    EXPECT_EQ(s.at(4).gde, -1); // L[P.gde].gde with P the inner end
    EXPECT_EQ(s.at(6).gde, -1); // top level: nothing reads index -1
}

TEST(PlaceBlocks, NewCaseHeadWithPosOneIsNotTakenForANoBranch)
{
    Session s;
    appendBlock(s, {.kind = K::uslov});                                                        // 1
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .yesBranch = true, .parent = 1, .lines = 5}); // 2
    // Blocks 3 and 4 both have pos 1, the same parent and no yes flag, but only block 3 opens the
    // no branch. If the ctelo were taken for a branch start, it would jump up to the condition's
    // bottom instead of sitting 10 under its cuslov.
    appendBlock(s, {.kind = K::cuslov, .hy = 2, .pos = 1, .parent = 1});                       // 3
    appendBlock(s, {.kind = K::ctelo, .hy = 2, .cgde = 3, .chy = 1, .pos = 1, .parent = 1});   // 4
    appendBlock(s, {.kind = K::prav, .hy = 2, .cgde = 3, .chy = 1, .parent = 1});              // 5
    appendBlock(s, {.kind = K::krajc, .hy = 2, .parent = 1});                                  // 6
    appendBlock(s, {.kind = K::krajif, .hy = 1});                                              // 7
    layout(s);
    EXPECT_EQ(s.at(3).Top, s.at(1).bottom()); // the real no branch starts level
    EXPECT_EQ(s.at(4).Top, s.at(3).bottom() + 10);
    EXPECT_EQ(s.at(7).Top, std::max(s.at(6).bottom(), s.at(2).bottom()));
    EXPECT_EQ(s.at(7).nest->pos, s.at(1).nest->pos + 1);
}

TEST(PlaceBlocks, SubtreeEnd)
{
    Session s;
    buildIfThenElse(s);
    // The result is an index. Starting at the condition or at the no block 5 leads to the same
    // join at 6. The diagram has 8 blocks, so 8 means one past the last.
    EXPECT_EQ(subtreeEnd(s.list(), s.at(2).nest, 1, 2), 6); // the join
    EXPECT_EQ(subtreeEnd(s.list(), s.at(2).nest, 1, 5), 6);
    EXPECT_EQ(subtreeEnd(s.list(), nullptr, 0, 0), 8);      // to the end: the count
    EXPECT_EQ(subtreeEnd(s.list(), nullptr, 1, 6), 7);
    EXPECT_EQ(subtreeEnd(s.list(), s.at(2).nest, 1, 7), 8);
}

// A diagram with every structure nested in the others.
void buildEverything(Session &s)
{
    // The trailing numbers are the list indexes that gde, cgde and parent refer to, so a block
    // added in the middle means renumbering the ones after it. Most loop ends are given no gde,
    // which leaves the layout to work it out.
    appendBlock(s, {.kind = K::prav});                                                        // 1
    appendBlock(s, {.kind = K::wpetlja});                                                     // 2
    appendBlock(s, {.kind = K::uslov, .gde = 2});                                             // 3
    appendBlock(s, {.kind = K::rpetlja, .hy = 2, .pos = 1, .yesBranch = true, .parent = 3});  // 4
    appendBlock(s, {.kind = K::prav, .hy = 2, .gde = 4, .yesBranch = true, .parent = 3, .lines = 2}); // 5
    appendBlock(s, {.kind = K::krajr, .hy = 2, .yesBranch = true, .parent = 3, .lines = 2});  // 6
    appendBlock(s, {.kind = K::dauslov, .hy = 2, .pos = 1, .parent = 3});                     // 7
    appendBlock(s, {.kind = K::fpetlja, .hy = 2, .gde = 7, .parent = 3});                     // 8
    appendBlock(s, {.kind = K::prav, .hy = 2, .gde = 8, .parent = 3});                        // 9
    appendBlock(s, {.kind = K::krajf, .hy = 2, .parent = 3});                                 // 10
    appendBlock(s, {.kind = K::krajda, .hy = 2, .parent = 3});                                // 11
    appendBlock(s, {.kind = K::krajif, .hy = 1, .gde = 2});                                   // 12
    appendBlock(s, {.kind = K::krajw});                                                       // 13
    appendBlock(s, {.kind = K::cuslov});                                                      // 14
    appendBlock(s, {.kind = K::ctelo, .cgde = 14, .chy = 1, .pos = 1});                       // 15
    appendBlock(s, {.kind = K::wpetlja, .cgde = 14, .chy = 1});                               // 16
    appendBlock(s, {.kind = K::uslov, .gde = 16, .cgde = 14, .chy = 1});                      // 17
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .yesBranch = true, .parent = 17});    // 18
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .parent = 17});                       // 19
    appendBlock(s, {.kind = K::krajif, .hy = 1, .gde = 16, .cgde = 14, .chy = 1});            // 20
    appendBlock(s, {.kind = K::krajw, .cgde = 14, .chy = 1});                                 // 21
    appendBlock(s, {.kind = K::ctelo, .cgde = 14, .chy = 2, .pos = 1});                       // 22
    appendBlock(s, {.kind = K::prav, .cgde = 14, .chy = 2});                                  // 23
    appendBlock(s, {.kind = K::krajc});                                                       // 24
    appendBlock(s, {.kind = K::krajp});                                                       // 25
    for (auto &b : s.list())
        if (b->oblik != K::krug)
            b->Top = 0;
}

TEST(Obnovi, TwiceGivesWhatOnceGives)
{
    Session s;
    buildEverything(s);
    // The second diagram starts at Left 50, Top 600, so its first block must stay there and its
    // second must land at 600 + 41 = 641, independent of the first diagram.
    const std::int64_t p = appendDiagram(s, K::popr, 50, 600);
    buildIfThenElse(s, p);
    // The count is taken after building, so that exactly one further notice is expected for the
    // whole relayout, however many blocks and diagrams it moves.
    const std::size_t notices = s.ui.changes.size();
    s.apply(command::Relayout{});
    EXPECT_EQ(s.ui.changes.size(), notices + 1);
    const std::string once = layoutDump(s.editor);
    Sredi1Click(s.editor);
    EXPECT_EQ(layoutDump(s.editor), once);
    EXPECT_EQ(s.at(0, p).Left, 50);
    EXPECT_EQ(s.at(0, p).Top, 600);
    EXPECT_EQ(s.at(1, p).Top, 641);
    // The layout moved blocks, so a save would write something new.
    EXPECT_TRUE(s.editor.modified);
}

TEST(Obnovi, NestedStructuresStackAndRefyFollows)
{
    Session s;
    buildEverything(s);
    Sredi1Click(s.editor);
    const BlockList &L = s.list();
    // Blocks 4 and 7 open the two branches of condition 3 and start level, although the yes branch
    // is a repeat loop and the no branch an if-then with a for loop inside.
    EXPECT_EQ(s.at(4).Top, s.at(3).bottom());
    EXPECT_EQ(s.at(7).Top, s.at(3).bottom());
    EXPECT_EQ(s.at(12).Top, std::max(s.at(6).bottom(), s.at(11).bottom()));
    EXPECT_EQ(s.at(15).Top, s.at(14).bottom() + 10);
    EXPECT_EQ(s.at(22).Top, s.at(21).bottom() + 10);
    EXPECT_EQ(s.at(24).Top, s.at(23).bottom());
    for (std::int64_t i = 1; i < count(L); ++i)
        EXPECT_EQ(s.at(i).refy, s.at(i).bottom()) << i;
    // Block 20 is the join of condition 17 and has its gde of 16, so the krajw at 21 takes block
    // 16's gde, -1. In the same way 13 goes through join 12 and head 2 to -1, and 10 goes through
    // block 9 and head 8 to 7.
    EXPECT_EQ(s.at(21).gde, -1);
    EXPECT_EQ(s.at(13).gde, -1);
    EXPECT_EQ(s.at(6).gde, -1);
    EXPECT_EQ(s.at(10).gde, 7);
    EXPECT_EQ(s.at(20).gde, 16);
    EXPECT_EQ(s.at(20).cgde, 14);
    EXPECT_EQ(s.at(20).chy, 1);
    EXPECT_EQ(s.at(23).chy, 2);
    EXPECT_EQ(s.at(24).chy, 0);
}

} // namespace
} // namespace tok::test

namespace tok::test {
namespace {

// Linear work per pass: a long diagram of many small structures lays out in
// one go (a quadratic scan would not finish within the test's time limit).
TEST(Obnovi, LongDiagramOfManyStructures)
{
    Session s;
    for (int r = 0; r < 6000; ++r) {
        // c is the index the condition is about to get. Its branches and join follow at c + 1 to c
        // + 3, the loop head at c + 4, and the loop body names that head in its gde.
        const std::int64_t c = count(s.list());
        appendBlock(s, {.kind = K::uslov, .centre = 480});
        appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .yesBranch = true, .parent = c});
        appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .parent = c});
        appendBlock(s, {.kind = K::krajif, .hy = 1, .centre = 480});
        appendBlock(s, {.kind = K::wpetlja});
        appendBlock(s, {.kind = K::prav, .gde = c + 4});
        appendBlock(s, {.kind = K::krajw});
    }
    Sredi1Click(s.editor);
    // 6000 rounds of 7 blocks make 42000 blocks besides START, and 14 connectors per round make
    // 84000.
    EXPECT_EQ(s.editor.connectors.size(), 6000u * (4u + 4u + 6u));
    const BlockList &L = s.list();
    EXPECT_EQ(L.back()->Top, L[count(L) - 2]->bottom());
}

} // namespace
} // namespace tok::test
