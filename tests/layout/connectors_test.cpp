// Connector segments and the pool.
#include "layout/connectors.h"
#include "layout/placeblocks.h"
#include "shapes.h"

#include <gtest/gtest.h>

namespace tok::test {
namespace {

Segment seg(std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h) { return {l, t, w, h}; }

// Lays out diagram 0 and runs a full pass.
void obnovi(Session &s)
{
    Sredi1Click(s.editor);
}

// The segments that connectBlock places for one block, on an empty pool.
std::vector<Segment> segmentsOf(Session &s, std::int64_t index, std::int64_t d = 0)
{
    s.editor.connectors.clear();
    s.editor.segmentCounter = 0;
    connectBlock(s.editor, s.list(d), true, index);
    return s.editor.connectors;
}

TEST(Connectors, OnlyFirstBlockHasNoSegments)
{
    Session s;
    s.editor.connectors.push_back(seg(1, 2, 3, 4)); // left over from an older picture
    obnovi(s);
    EXPECT_TRUE(s.editor.connectors.empty());
}

TEST(Connectors, IfThenElseArmsAndJoin)
{
    Session s;
    buildIfThenElse(s);
    obnovi(s);
    // Condition: Top 82, Height 41, right edge 530; yes branch centre 580, no 380.
    EXPECT_EQ(segmentsOf(s, 2), (std::vector<Segment>{
                                    seg(530, 107, 50, 1), seg(580, 107, 1, 20),
                                    seg(380, 107, 50, 1), seg(380, 107, 1, 20)}));
    // Join at Top 205: no side from the no block's bottom 164, yes side from 205.
    EXPECT_EQ(segmentsOf(s, 6), (std::vector<Segment>{
                                    seg(380, 215, 50, 1), seg(380, 164, 1, 51),
                                    seg(530, 215, 50, 1), seg(580, 205, 1, 10)}));
}

TEST(Connectors, EmptyYesBranch)
{
    Session s;
    buildEmptyYes(s);
    obnovi(s);
    const auto c = segmentsOf(s, 1); // condition at Top 41
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0], seg(530, 66, -150, 1)); // the yes arm has a negative width
    EXPECT_FALSE(c[0].visible());
    EXPECT_EQ(c[1], c[3]); // the yes drop coincides with the no drop
    EXPECT_EQ(c[1], seg(380, 66, 1, 20));
    const auto j = segmentsOf(s, 4); // join at Top 164
    ASSERT_EQ(j.size(), 4u);
    // Yes side: from the condition's bottom centre straight down to Top + 10.
    EXPECT_EQ(j[3], seg(480, 82, 1, 174 - 82));
    EXPECT_EQ(j[2], seg(530, 174, 480 - 530, 1));
}

TEST(Connectors, ConditionLastOrWithForeignNextBlockHasNone)
{
    Session s;
    appendBlock(s, {.kind = K::uslov});
    EXPECT_TRUE(segmentsOf(s, 1).empty());
    appendBlock(s, {.kind = K::prav}); // neither branch of the condition
    EXPECT_TRUE(segmentsOf(s, 1).empty());
}

TEST(Connectors, CaseWithTwoBranchesHasEightSegmentsAndEachMoreThree)
{
    for (int branches = 2; branches <= 6; ++branches) {
        Session s;
        buildCase(s, branches);
        obnovi(s);
        EXPECT_EQ(s.editor.connectors.size(), 8u + 3u * static_cast<unsigned>(branches - 2))
            << branches;
    }
}

TEST(Connectors, TwoBranchCaseGeometry)
{
    Session s;
    buildCase(s, 2);
    obnovi(s);
    // Heads at 92 and 184, selector middle 61, end at 266 (bottom 281).
    EXPECT_EQ(segmentsOf(s, 6), (std::vector<Segment>{
                                    seg(430, 183, 51, 1), seg(480, 179, 50, 1), seg(480, 174, 1, 5),
                                    seg(430, 91, 51, 1),
                                    seg(429, 66, 1, 184 - 61 - 5),
                                    seg(531, 179, 1, 281 - 184 + 5),
                                    seg(429, 66, 0, 1),
                                    seg(530, 280, 0, 1)}));
}

TEST(Connectors, CaseRailsPassOutsideTheBranches)
{
    Session s;
    appendBlock(s, {.kind = K::cuslov});
    appendBlock(s, {.kind = K::ctelo, .cgde = 1, .chy = 1, .pos = 1});
    // First branch, far right (650..750): it does not push the right rail.
    appendBlock(s, {.kind = K::prav, .cgde = 1, .chy = 1, .centre = 700});
    appendBlock(s, {.kind = K::ctelo, .cgde = 1, .chy = 2, .pos = 1, .centre = 480});
    // Middle branch (390..570): pushes both rails.
    appendBlock(s, {.kind = K::prav, .cgde = 1, .chy = 2, .width = 180});
    appendBlock(s, {.kind = K::ctelo, .cgde = 1, .chy = 3, .pos = 1});
    // Last branch, far left (250..350): it does not push the left rail.
    appendBlock(s, {.kind = K::prav, .cgde = 1, .chy = 3, .centre = 300});
    appendBlock(s, {.kind = K::krajc, .centre = 480});
    obnovi(s);
    const auto c = segmentsOf(s, 8);
    ASSERT_EQ(c.size(), 11u);
    EXPECT_EQ(c[0].left, 390);            // entry of the last branch from the left rail
    EXPECT_EQ(c[9], seg(389, s.at(1).middleY() + 5, 430 - 390, 1)); // from the selector
    EXPECT_EQ(c[8].left, 571);            // right rail at rightRail + 1
    EXPECT_EQ(c[10], seg(530, s.at(8).bottom() - 1, 570 - 530, 1));
}

TEST(Connectors, WhileAroundRepeatAndForGetsRailsTwentyOut)
{
    Session s;
    appendBlock(s, {.kind = K::wpetlja});            // 1
    appendBlock(s, {.kind = K::rpetlja, .gde = 1});  // 2
    appendBlock(s, {.kind = K::prav, .gde = 2});     // 3
    appendBlock(s, {.kind = K::krajr, .gde = 1});    // 4
    appendBlock(s, {.kind = K::fpetlja, .gde = 1});  // 5
    appendBlock(s, {.kind = K::prav, .gde = 5});     // 6
    appendBlock(s, {.kind = K::krajf, .gde = 1});    // 7
    appendBlock(s, {.kind = K::krajw, .gde = -1});   // 8
    obnovi(s);
    const TBlok &E = s.at(8), &H = s.at(1);
    const std::int64_t leftRail = 430 - 20, rightRail = 530 + 20;
    const std::int64_t eb = E.bottom(), yh = H.middleY();
    EXPECT_EQ(segmentsOf(s, 8), (std::vector<Segment>{
                                    seg(leftRail - 1, eb - 20, E.Left - leftRail + 1, 1),
                                    seg(leftRail - 1, yh + 5, 1, eb - yh - 25),
                                    seg(leftRail - 1, yh + 5, H.Left - leftRail + 1, 1),
                                    seg(530, yh + 5, rightRail - 530, 1),
                                    seg(rightRail, yh + 5, 1, eb - yh - 15),
                                    seg(530, eb - 10, rightRail - 530, 1)}));
    // The inner loops, without nesting, run 1 pixel outside their blocks.
    EXPECT_EQ(segmentsOf(s, 4)[1].left, 429);
    EXPECT_EQ(segmentsOf(s, 7)[1].left, 429);
}

TEST(Connectors, NestedWhileCountsTenAndDeeperHeadsCountByTheTable)
{
    Session s;
    appendBlock(s, {.kind = K::rpetlja});                                                     // 1
    appendBlock(s, {.kind = K::uslov, .gde = 1});                                             // 2
    appendBlock(s, {.kind = K::wpetlja, .hy = 2, .pos = 1, .yesBranch = true, .parent = 2});  // 3: yes, adds nothing for krajr
    appendBlock(s, {.kind = K::krajw, .hy = 2, .yesBranch = true, .parent = 2});              // 4
    appendBlock(s, {.kind = K::fpetlja, .hy = 2, .pos = 1, .parent = 2});                     // 5: no, adds 10
    appendBlock(s, {.kind = K::krajf, .hy = 2, .parent = 2});                                 // 6
    appendBlock(s, {.kind = K::krajif, .hy = 1, .gde = 1});                                   // 7
    appendBlock(s, {.kind = K::wpetlja, .gde = 1});                                           // 8: same level, adds 10
    appendBlock(s, {.kind = K::krajw, .gde = 1});                                             // 9
    appendBlock(s, {.kind = K::krajr});                                                       // 10
    obnovi(s);
    // minLeft: the no-branch for head at 380 - 50 = 330.
    const auto c = segmentsOf(s, 10);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[1].left, 330 - 10 - 10 - 1);
    EXPECT_EQ(c[1].top, s.at(1).bottom() - 5);
}

TEST(Connectors, IfThenAndForRails)
{
    Session s;
    appendBlock(s, {.kind = K::dauslov});           // 1
    appendBlock(s, {.kind = K::prav, .gde = 1, .width = 180}); // 2
    appendBlock(s, {.kind = K::krajda});            // 3
    appendBlock(s, {.kind = K::fpetlja});           // 4
    appendBlock(s, {.kind = K::prav, .gde = 4});    // 5
    appendBlock(s, {.kind = K::krajf});             // 6
    obnovi(s);
    const TBlok &E = s.at(3), &H = s.at(1);
    const std::int64_t rr = 570, eb = E.bottom(), yh = H.middleY();
    EXPECT_EQ(segmentsOf(s, 3), (std::vector<Segment>{
                                    seg(530, eb - 5, rr - 530, 1),
                                    seg(rr + 1, yh + 5, 1, eb - yh - 10),
                                    seg(530, yh + 5, rr - 530, 1)}));
    const TBlok &F = s.at(6), &G = s.at(4);
    const std::int64_t fb = F.bottom(), gy = G.middleY();
    EXPECT_EQ(segmentsOf(s, 6), (std::vector<Segment>{
                                    seg(429, fb - 5, 1, 1),
                                    seg(429, gy + 5, 1, fb - gy - 10),
                                    seg(429, gy + 5, 0, 1)}));
}

// An emptied body leaves the head right before its end.
TEST(Connectors, EmptiedLoopBodyUsesItsOwnHead)
{
    Session s;
    appendBlock(s, {.kind = K::wpetlja});              // 1 gde -1: L[-1] must not be read
    appendBlock(s, {.kind = K::krajw});                // 2
    appendBlock(s, {.kind = K::rpetlja});              // 3
    appendBlock(s, {.kind = K::krajr});                // 4
    obnovi(s);
    const auto w = segmentsOf(s, 2);
    ASSERT_EQ(w.size(), 6u);
    EXPECT_EQ(w[2].top, s.at(1).middleY() + 5);
    const auto r = segmentsOf(s, 4);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2].top, s.at(3).bottom() - 5);
}

// A case branch head that still has pos 1 is not a no branch.
TEST(Connectors, NewCaseHeadIsNotTakenForTheNoBranch)
{
    Session s;
    appendBlock(s, {.kind = K::uslov});                                                        // 1
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .yesBranch = true, .parent = 1});      // 2
    appendBlock(s, {.kind = K::cuslov, .hy = 2, .pos = 1, .parent = 1});                       // 3
    appendBlock(s, {.kind = K::ctelo, .hy = 2, .cgde = 3, .chy = 1, .pos = 1, .parent = 1});   // 4
    appendBlock(s, {.kind = K::prav, .hy = 2, .cgde = 3, .chy = 1, .parent = 1});              // 5
    appendBlock(s, {.kind = K::krajif, .hy = 1});                                              // 6
    // No layout: the head keeps pos 1, as after its insertion.
    const auto j = segmentsOf(s, 6);
    ASSERT_EQ(j.size(), 4u);
    EXPECT_EQ(j[3].left, s.at(2).centerX());  // yes side from the yes block
    EXPECT_EQ(j[3].top, s.at(2).bottom());
    const auto c = segmentsOf(s, 1);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[2].left, s.at(3).centerX());
}

TEST(Connectors, FullPassReusesThePoolAndDropsTheSurplus)
{
    Session s;

    buildIfThenElse(s);
    buildCase(s, 3);
    obnovi(s);
    const std::vector<Segment> picture = s.editor.connectors;
    ASSERT_FALSE(picture.empty());
    // Incremental passes append duplicates; a full pass keeps exactly the picture.
    for (std::int64_t i = 1; i < count(s.list()); ++i)
        placeConnectors(s.editor, s.list(), i);
    EXPECT_GT(s.editor.connectors.size(), picture.size());
    placeConnectors(s.editor);
    EXPECT_EQ(s.editor.connectors, picture);
    // A pool that ran short is filled up.
    s.editor.connectors.resize(3);
    placeConnectors(s.editor);
    EXPECT_EQ(s.editor.connectors, picture);
    EXPECT_EQ(s.editor.segmentCounter, static_cast<std::int64_t>(picture.size()));
}

TEST(Connectors, FullPassOrdersDiagramByDiagramAndRefreshesRefy)
{
    Session s;
    buildEmptyYes(s);
    const std::int64_t p = appendDiagram(s, K::pofu, 0, 500);
    appendBlock(s, {.kind = K::wpetlja}, p);
    appendBlock(s, {.kind = K::prav, .gde = 1}, p);
    appendBlock(s, {.kind = K::krajw}, p);
    obnovi(s);
    ASSERT_EQ(s.editor.connectors.size(), 4u + 4u + 6u);
    EXPECT_EQ(s.editor.currentDiagram, &s.list(0)); // the passes leave the selection alone
    EXPECT_GE(s.editor.connectors[8].top, 500);
    s.at(2, p).refy = -1;
    placeConnectors(s.editor);
    EXPECT_EQ(s.at(2, p).refy, s.at(2, p).bottom());
}

TEST(Connectors, IncrementalPassForANoBranchOpenerConnectsItsCondition)
{
    Session s;
    buildIfThenElse(s);
    obnovi(s);
    s.editor.connectors.clear();
    placeConnectors(s.editor, s.list(), 5); // first no block: its condition is at 2
    EXPECT_EQ(s.editor.connectors, segmentsOf(s, 2));
    s.editor.connectors.clear();
    placeConnectors(s.editor, s.list(), 3); // first yes block: the block before it
    EXPECT_EQ(s.editor.connectors.size(), 4u);
    s.editor.connectors = {seg(1, 1, 1, 1)};
    placeConnectors(s.editor, s.list(), 7); // a plain block: nothing, nothing removed
    EXPECT_EQ(s.editor.connectors.size(), 1u);
}

} // namespace
} // namespace tok::test
