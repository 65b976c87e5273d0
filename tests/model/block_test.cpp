/*
 * Pins down the step table for block widths and the parent links between nest nodes. The node
 * tests build short chains from a NodePool, then either walk them outward or hang a new node on
 * one and look at which parent it got.
 */
#include "model/nestnode.h"
#include "model/tblok.h"

#include <gtest/gtest.h>

namespace tok {
namespace {

// Widest lines up to 59 take 100, and each further step of 48 adds 80 until 420 is reached at 204.
// Past 252 the results fit widest * 5 / 3 in whole numbers: 253 gives 421 and 300 gives 500.
TEST(BlockWidth, SnapsToSteps)
{
    struct Case { std::int64_t widest, width; };
    const Case cases[] = {
        {0, 100}, {59, 100}, {60, 180}, {107, 180}, {108, 260},
        {155, 260}, {156, 340}, {203, 340}, {204, 420}, {251, 420},
        {252, 420}, {253, 421}, {300, 500},
    };
    for (const Case &c : cases)
        EXPECT_EQ(blockWidthFor(c.widest), c.width) << "widest " << c.widest;
}

TEST(NestNode, NthParentWalksOutward)
{
    NodePool pool;
    NestNode *outer = pool.make(nullptr, 1, oblici::uslov, false);
    NestNode *inner = pool.make(outer, 1, oblici::uslov, true);
    NestNode *leaf = pool.make(inner, 1, oblici::prav, true);
    EXPECT_EQ(nthParent(leaf, 0), leaf);
    EXPECT_EQ(nthParent(leaf, -3), leaf);
    EXPECT_EQ(nthParent(leaf, 1), inner);
    EXPECT_EQ(nthParent(leaf, 2), outer);
    EXPECT_EQ(nthParent(leaf, 3), nullptr);
    // A chain that ends early gives null instead of walking off it.
    EXPECT_EQ(nthParent(leaf, 40), nullptr);
    EXPECT_EQ(nthParent(nullptr, 1), nullptr);
}

TEST(NestNode, JoinSitsBesideItsCondition)
{
    NodePool pool;
    NestNode *outer = pool.make(nullptr, 1, oblici::uslov, false);
    NestNode *inner = pool.make(outer, 2, oblici::uslov, true);

    // A krajif becomes a sibling of the condition it is pushed from: it takes inner's parent, not
    // inner. The prav pushed further down goes inside and gets inner itself.
    NestNode *join = pushNestNode(pool, inner, 3, oblici::krajif, true);
    EXPECT_EQ(join->parent, outer);
    EXPECT_EQ(join->pos, 3);
    EXPECT_EQ(join->kind, oblici::krajif);
    EXPECT_TRUE(join->yesBranch);

    NestNode *branchBlock = pushNestNode(pool, inner, 1, oblici::prav, false);
    EXPECT_EQ(branchBlock->parent, inner);

    EXPECT_EQ(pushNestNode(pool, nullptr, 1, oblici::krajif, false)->parent, nullptr);
}

TEST(NestNode, PoolKeepsAddressesAndClears)
{
    NodePool pool;
    NestNode *first = pool.make(nullptr, 1, oblici::krug, false);
    // Parent links are raw pointers, so growth must not move a node: first has to stay readable
    // after all these additions.
    for (int i = 0; i < 10000; ++i)
        pool.make(first, i, oblici::prav, false);
    EXPECT_EQ(first->kind, oblici::krug);
    EXPECT_EQ(pool.size(), 10001u);
    pool.clear();
    EXPECT_EQ(pool.size(), 0u);
}

} // namespace
} // namespace tok
