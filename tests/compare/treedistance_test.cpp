// The tree edit distance against the plain recursion that defines it, on
// random trees with random costs; and the mapping it gives back against
// the rules of a mapping: one to one, siblings in order, ancestors kept,
// and costing exactly the distance.
#include "compare/treedistance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>

namespace tok::compare {
namespace {

// A random tree of `n` nodes as parents in postorder.
std::vector<int> randomTree(std::mt19937 &rng, int n)
{
    // Build top down, then number in postorder.
    std::vector<std::vector<int>> children(static_cast<std::size_t>(n));
    // Each node hangs under one with a smaller number, so node 0 is the root and no cycle can
    // arise.
    for (int v = 1; v < n; ++v)
        children[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, v - 1)(rng))].push_back(v);
    std::vector<int> number(static_cast<std::size_t>(n), -1);
    std::vector<int> parentTop(static_cast<std::size_t>(n), -1);
    for (int v = 0; v < n; ++v)
        for (int c : children[static_cast<std::size_t>(v)])
            parentTop[static_cast<std::size_t>(c)] = v;
    int next = 0;
    // Each entry is a node and the index of its next child to visit; the stack takes the place of
    // recursion.
    std::vector<std::pair<int, std::size_t>> stack{{0, 0}};
    while (!stack.empty()) {
        auto &[v, k] = stack.back();
        if (k < children[static_cast<std::size_t>(v)].size()) {
            // The child is read and k advanced before the push, because push_back may move the
            // stack's storage and leave v and k dangling.
            const int c = children[static_cast<std::size_t>(v)][k++];
            stack.push_back({c, 0});
        } else {
            // A node gets its number once all its children have theirs, so the root comes last
            // with n - 1.
            number[static_cast<std::size_t>(v)] = next++;
            stack.pop_back();
        }
    }
    // Carries the parents over to the new numbers. A root 0 with children 1 and 2 is numbered 2,
    // 0, 1, which gives the parents {2, 2, -1}.
    std::vector<int> parent(static_cast<std::size_t>(n), -1);
    for (int v = 0; v < n; ++v)
        if (parentTop[static_cast<std::size_t>(v)] >= 0)
            parent[static_cast<std::size_t>(number[static_cast<std::size_t>(v)])] =
                number[static_cast<std::size_t>(parentTop[static_cast<std::size_t>(v)])];
    return parent;
}

// The definition: forests are postorder ranges [lo, hi]; the last node of a
// range is its rightmost root.
struct Reference {
    // Trees and costs are held by reference and must outlive this object. The memo is keyed by
    // ranges alone, so it fits one pair of trees with one set of costs.
    const OrderedTree &a, &b;
    const EditCosts &c;
    std::map<std::tuple<int, int, int, int>, int> memo;

    int d(int a0, int a1, int b0, int b1)
    {
        // A range whose end lies before its start is an empty forest; two of them cost nothing.
        if (a1 < a0 && b1 < b0)
            return 0;
        const auto key = std::make_tuple(a0, a1, b0, b1);
        if (const auto it = memo.find(key); it != memo.end())
            return it->second;
        int best;
        if (a1 < a0) {
            best = d(a0, a1, b0, b1 - 1) + c.insert[static_cast<std::size_t>(b1)];
        } else if (b1 < b0) {
            best = d(a0, a1 - 1, b0, b1) + c.remove[static_cast<std::size_t>(a1)];
        } else {
            // In postorder a subtree is an unbroken range, from its leftmost leaf up to its root,
            // so la to a1 is the whole subtree of a1.
            const int la = a.leftmost[static_cast<std::size_t>(a1)];
            const int lb = b.leftmost[static_cast<std::size_t>(b1)];
            // The last roots are handled in the cheapest of three ways: remove a1, insert b1, or
            // change one into the other. A change splits the problem in two, what lies below both
            // roots and what lies to their left. The change costs are stored row by row, one row
            // per node of a.
            best = std::min({d(a0, a1 - 1, b0, b1) + c.remove[static_cast<std::size_t>(a1)],
                             d(a0, a1, b0, b1 - 1) + c.insert[static_cast<std::size_t>(b1)],
                             d(la, a1 - 1, lb, b1 - 1) + d(a0, la - 1, b0, lb - 1)
                                 + c.change[static_cast<std::size_t>(a1) * static_cast<std::size_t>(b.size())
                                            + static_cast<std::size_t>(b1)]});
        }
        memo[key] = best;
        return best;
    }
};

bool ancestor(const OrderedTree &t, int x, int y) // x is a proper ancestor of y
{
    // The subtree of x is the range from leftmost[x] to x, so y is below x when it falls in that
    // range short of x itself. With the parents {3, 3, 3, -1}, node 3 is above 0, 1 and 2.
    return x != y && t.leftmost[static_cast<std::size_t>(x)] <= y && y < x;
}

TEST(TreeDistance, MatchesTheDefinitionAndItsMappingIsOneThatCostsIt)
{
    std::mt19937 rng(33);
    // Kept across all rounds, so tables left over from a larger pair of trees must not leak into a
    // smaller one.
    TreeDistance zs;
    for (int round = 0; round < 400; ++round) {
        const int na = std::uniform_int_distribution<int>(1, 9)(rng);
        const int nb = std::uniform_int_distribution<int>(1, 9)(rng);
        const OrderedTree a = orderedTree(randomTree(rng, na));
        const OrderedTree b = orderedTree(randomTree(rng, nb));
        EditCosts c;
        std::uniform_int_distribution<int> cost(1, 20);
        for (int i = 0; i < na; ++i)
            c.remove.push_back(cost(rng));
        for (int j = 0; j < nb; ++j)
            c.insert.push_back(cost(rng));
        // A few labels, so that free changes are common as in diagrams.
        std::vector<int> la(static_cast<std::size_t>(na)), lb(static_cast<std::size_t>(nb));
        for (int &l : la)
            l = std::uniform_int_distribution<int>(0, 2)(rng);
        for (int &l : lb)
            l = std::uniform_int_distribution<int>(0, 2)(rng);
        // Filled row by row, as the lookup i * nb + j expects. Equal labels cost 0 and others 2 to
        // 40, the same span as a removal plus an insertion, so either way can turn out cheaper.
        for (int i = 0; i < na; ++i)
            for (int j = 0; j < nb; ++j)
                c.change.push_back(la[static_cast<std::size_t>(i)] == lb[static_cast<std::size_t>(j)] ? 0 : cost(rng) * 2);

        Reference ref{a, b, c, {}};
        const int expected = ref.d(0, na - 1, 0, nb - 1);
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(zs.distance(a, b, c), expected);
        const TreeEdit e = zs.edit(a, b, c);
        ASSERT_EQ(e.distance, expected);

        std::vector<bool> usedA(static_cast<std::size_t>(na)), usedB(static_cast<std::size_t>(nb));
        int total = 0;
        // A node used in two pairs would break the one to one rule; each pair adds the cost of its
        // change.
        for (const auto &[i, j] : e.pairs) {
            ASSERT_FALSE(usedA[static_cast<std::size_t>(i)]);
            ASSERT_FALSE(usedB[static_cast<std::size_t>(j)]);
            usedA[static_cast<std::size_t>(i)] = usedB[static_cast<std::size_t>(j)] = true;
            total += c.change[static_cast<std::size_t>(i) * static_cast<std::size_t>(nb) + static_cast<std::size_t>(j)];
        }
        // Nodes left out of the mapping are paid for as removed or inserted, so the total is the
        // price of the whole edit.
        for (int i = 0; i < na; ++i)
            total += usedA[static_cast<std::size_t>(i)] ? 0 : c.remove[static_cast<std::size_t>(i)];
        for (int j = 0; j < nb; ++j)
            total += usedB[static_cast<std::size_t>(j)] ? 0 : c.insert[static_cast<std::size_t>(j)];
        EXPECT_EQ(total, expected);
        for (const auto &[i1, j1] : e.pairs)
            for (const auto &[i2, j2] : e.pairs) {
                // Checked for every two pairs: the same order in postorder and the same ancestry
                // on both sides. A pair held against itself gives false on both sides and passes.
                EXPECT_EQ(i1 < i2, j1 < j2);
                EXPECT_EQ(ancestor(a, i1, i2), ancestor(b, j1, j2));
            }
    }
}

TEST(TreeDistance, KnowsItsCostBeforeItStarts)
{
    // A chain has one subproblem, its root; a root with k leaves has k.
    const OrderedTree chain = orderedTree({1, 2, 3, -1});
    const OrderedTree fan = orderedTree({3, 3, 3, -1});
    EXPECT_EQ(chain.keyroots, (std::vector<int>{3}));
    // Node 0 is left out because it shares its leftmost leaf, itself, with the root; of nodes with
    // the same leftmost leaf only the highest is a keyroot.
    EXPECT_EQ(fan.keyroots, (std::vector<int>{1, 2, 3}));
    // The chain's one keyroot spans 4 nodes, the fan's three span 1, 1 and 4, and each keyroot
    // meets each of the other tree: 4 * 6 = 24 cells.
    EXPECT_EQ(chain.cellsAgainst(fan), 4u * (1 + 1 + 4));
}

TEST(TreeDistance, AnEmptyTreeCostsEverythingOfTheOther)
{
    TreeDistance zs;
    const OrderedTree none = orderedTree({});
    const OrderedTree two = orderedTree({1, -1});
    // The lists are remove, insert and change. Only insertions can happen here, 3 + 4 = 7, and
    // with no node on one side there is nothing to pair.
    EditCosts c{{}, {3, 4}, {}};
    EXPECT_EQ(zs.distance(none, two, c), 7);
    EXPECT_TRUE(zs.edit(none, two, c).pairs.empty());
}

} // namespace
} // namespace tok::compare
