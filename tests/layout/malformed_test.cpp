// Diagrams with fields that no editor writes (a damaged file, a fault
// elsewhere): the layout, the connector passes and moving complete, read no
// index outside the list, and leave the other diagrams alone.
#include "layout/connectors.h"
#include "layout/moving.h"
#include "layout/placeblocks.h"
#include "shapes.h"

#include <gtest/gtest.h>

#include <random>

namespace tok::test {
namespace {

// Lays out diagram `d` alone and places every diagram's connectors.
void layoutOne(Session &s, std::int64_t d)
{
    placeBlocks(s.editor, s.list(d));
    placeConnectors(s.editor);
}

std::string dumpDiagram(Session &s, std::int64_t d)
{
    std::string out;
    for (auto &b : s.list(d))
        out += std::to_string(b->Left) + ',' + std::to_string(b->Top) + ',' + std::to_string(b->gde)
            + ',' + std::to_string(b->cgde) + ',' + std::to_string(b->chy) + ','
            + std::to_string(b->pomak) + ',' + std::to_string(b->nest->pos) + ';';
    return out;
}

TEST(Malformed, JoinWithoutANoBranch)
{
    Session s;
    appendBlock(s, {.kind = K::uslov});
    appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1, .yesBranch = true, .parent = 1});
    appendBlock(s, {.kind = K::krajif, .hy = 1});
    appendBlock(s, {.kind = K::krajif, .hy = 7, .parent = 2});
    Sredi1Click(s.editor);
    EXPECT_EQ(s.at(3).Top, s.at(2).bottom()); // placed like a plain block
    EXPECT_EQ(s.editor.connectors.size(), 4u); // the condition's arms only
}

TEST(Malformed, NoBranchWhoseConditionIsNotInTheList)
{
    Session s;
    Session other;
    appendBlock(other, {.kind = K::uslov});
    appendBlock(s, {.kind = K::prav});
    TBlok &b = appendBlock(s, {.kind = K::prav, .hy = 2, .pos = 1});
    b.nest->parent = other.at(1).nest; // a node from elsewhere: findOpener finds nothing
    appendBlock(s, {.kind = K::krajif, .hy = 1});
    placeConnectors(s.editor, s.list(), 2);
    Sredi1Click(s.editor);
    EXPECT_EQ(s.at(2).Top, s.at(1).bottom());
}

TEST(Malformed, CaseHeadCgdeNearTheEndsOfTheList)
{
    for (std::int64_t cgde : {-1, -5, 0, 3, 4, 5, 100}) {
        Session s;
        appendBlock(s, {.kind = K::cuslov});
        appendBlock(s, {.kind = K::ctelo, .cgde = 1, .chy = 1});
        appendBlock(s, {.kind = K::prav, .cgde = 1, .chy = 1});
        appendBlock(s, {.kind = K::ctelo, .cgde = cgde, .chy = 2});
        Sredi1Click(s.editor);
        EXPECT_EQ(s.at(4).Top, s.at(3).bottom() + 10) << cgde;
    }
}

TEST(Malformed, CaseEndWithBadSelectorIndexOrNoBranchHeads)
{
    for (std::int64_t cgde : {-1, -7, 0, 2, 3, 50}) {
        Session s;
        appendBlock(s, {.kind = K::cuslov});
        appendBlock(s, {.kind = K::ctelo, .cgde = 1, .chy = 1});
        TBlok &p = appendBlock(s, {.kind = K::prav, .cgde = 1, .chy = 1});
        appendBlock(s, {.kind = K::krajc});
        placeBlocks(s.editor, s.list());
        p.cgde = cgde; // after the layout, so that the connector pass reads it
        placeConnectors(s.editor);
        SUCCEED();
    }
    Session s; // a selector followed directly by its end: no branch head
    appendBlock(s, {.kind = K::cuslov});
    appendBlock(s, {.kind = K::krajc});
    Sredi1Click(s.editor);
    EXPECT_TRUE(s.editor.connectors.empty());
}

TEST(Malformed, CaseEndWithoutSelectorAndCgdeMinusOne)
{
    Session s;
    appendBlock(s, {.kind = K::prav, .hy = 3, .pos = 1, .parent = 0});
    appendBlock(s, {.kind = K::krajc, .hy = 3});
    Sredi1Click(s.editor);
    EXPECT_EQ(s.at(2).Top, s.at(1).bottom());
}

TEST(Malformed, MoreThanFiftyCaseBranches)
{
    Session s;
    buildCase(s, 60);
    Sredi1Click(s.editor);
    // 50 branches get their lines: 50 entries, 49 exits with their drops, and
    // the 4 rails and connections.
    EXPECT_EQ(s.editor.connectors.size(), 50u + 2u * 49u + 4u);
    // The left rail still runs from the selector down past every head.
    const Segment &rail = s.editor.connectors[s.editor.connectors.size() - 4];
    EXPECT_EQ(rail.top, s.at(1).middleY() + 5);
    EXPECT_EQ(rail.top + rail.height, s.at(120).Top);
}

TEST(Malformed, LoopEndsWithBadHeadIndexes)
{
    for (std::int64_t gde : {-1, -3, 0, 2, 3, 99}) {
        Session s;
        appendBlock(s, {.kind = K::wpetlja});
        TBlok &p = appendBlock(s, {.kind = K::prav, .gde = gde});
        appendBlock(s, {.kind = K::krajw});
        appendBlock(s, {.kind = K::krajr});
        appendBlock(s, {.kind = K::krajf, .gde = gde});
        appendBlock(s, {.kind = K::krajda, .gde = gde});
        Sredi1Click(s.editor);
        p.gde = gde;
        placeConnectors(s.editor);
        SUCCEED();
    }
}

TEST(Malformed, EndsAtTheVeryStartOfADiagram)
{
    for (oblici k : {K::krajif, K::krajw, K::krajr, K::krajf, K::krajda, K::krajc, K::ctelo,
                     K::uslov}) {
        Session s;
        appendBlock(s, {.kind = k, .gde = 0, .cgde = 0, .pos = 1});
        Sredi1Click(s.editor);
        for (std::int64_t i = 0; i < 2; ++i)
            placeConnectors(s.editor, s.list(), i);
        moveBranch(s.editor, s.list(), 1, true);
        moveBranch(s.editor, s.list(), 1, false);
        EXPECT_EQ(s.at(0).Top, 0);
    }
}

TEST(Malformed, IndexesOutsideTheList)
{
    Session s;
    buildIfThenElse(s);
    for (std::int64_t index : {-4, -1, 40}) {
        moveBranch(s.editor, s.list(), index, true);
        moveBranch(s.editor, s.list(), index, false);
        placeConnectors(s.editor, s.list(), index);
        connectBlock(s.editor, s.list(), true, index);
    }
    connectBlock(s.editor, s.list(), false, 0);
    SUCCEED();
}

TEST(Malformed, ShortNestingChainsGiveNullptrAndAreHandled)
{
    Session s;
    // Depths far deeper than the chains: nthParent runs off the chain.
    appendBlock(s, {.kind = K::uslov, .hy = 1});
    appendBlock(s, {.kind = K::prav, .hy = 9, .pos = 1, .parent = 1});
    appendBlock(s, {.kind = K::krajif, .hy = 9});
    appendBlock(s, {.kind = K::prav, .hy = -4});
    EXPECT_EQ(subtreeEnd(s.list(), s.at(1).nest, 1, 1), 2); // hy 9: the chain ends early
    EXPECT_EQ(subtreeEnd(s.list(), s.at(1).nest, 1, -10), 0);
    EXPECT_EQ(subtreeEnd(s.list(), s.at(1).nest, 1, 50), 5);
    Sredi1Click(s.editor);
    moveBranch(s.editor, s.list(), 1, false);
    SUCCEED();
}

// Random fields on a second diagram: every pass completes (under the
// sanitizer build, without reading outside any list) and the main program's
// diagram, laid out before, is not touched.
TEST(Malformed, RandomDiagramsTouchNoOtherDiagram)
{
    std::mt19937 rng(4);
    auto pick = [&](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
    };
    for (int round = 0; round < 400; ++round) {
        Session s;
        buildIfThenElse(s);
        const std::int64_t p = appendDiagram(s, round % 2 ? K::popr : K::pofu, 40, 900);
        const std::int64_t n = pick(1, 30);
        for (std::int64_t i = 0; i < n; ++i) {
            const auto kind = static_cast<oblici>(pick(0, kindCount - 1));
            appendBlock(s, {.kind = kind == K::krug ? K::prav : kind, .hy = pick(-1, 4),
                            .gde = pick(-3, n + 3), .cgde = pick(-3, n + 3), .chy = pick(-1, 4),
                            .pos = pick(-1, 3), .yesBranch = pick(0, 1) == 1,
                            .parent = pick(-2, i + 1), .pomak = pick(-2, 2) * 30},
                        p);
            // Ends need a block before them to be read by the layout.
            placeConnectors(s.editor, s.list(p), count(s.list(p)) - 1);
        }
        layoutOne(s, 0);
        const std::string mainBefore = dumpDiagram(s, 0);
        layoutOne(s, p);
        Sredi1Click(s.editor);
        for (std::int64_t i = 0; i < count(s.list(p)); ++i) {
            moveBranch(s.editor, s.list(p), i, pick(0, 1) == 1);
            EXPECT_LE(subtreeEnd(s.list(p), s.at(i, p).nest, pick(-2, 4), i), count(s.list(p)));
        }
        FormDragDrop(s.editor, s.at(0, p), 100, 100);
        EXPECT_EQ(s.at(0, p).Left, 80);
        placeBlocks(s.editor, s.list(p));
        EXPECT_EQ(dumpDiagram(s, 0), mainBefore) << round;
        EXPECT_EQ(s.at(0, p).Top, 80);
    }
}

} // namespace
} // namespace tok::test
