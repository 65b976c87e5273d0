/*
 * Works out the edit distance on postorder arrays, by filling tables for pairs of subtrees from
 * small to large. `orderedTree` prepares the arrays, `all` runs `forest` for each pair of
 * keyroots, and the last cell of `tree_` is the answer. `edit` needs that filled `tree_` to walk
 * back and find which nodes correspond. Both tables belong to the object and are overwritten by
 * the next call.
 */
#include "compare/treedistance.h"

#include <algorithm>
#include <numeric>

namespace tok::compare {

// For parents {2, 2, -1}, a root with two leaves, `leftmost` is {0, 1, 0} and `keyroots` is {1,
// 2}.
OrderedTree orderedTree(const std::vector<int> &parent)
{
    OrderedTree t;
    const int n = static_cast<int>(parent.size());
    t.leftmost.resize(parent.size());
    // In postorder a node's first child is the first node that names it as
    // parent, and that child's own leftmost leaf is settled before it.
    std::vector<bool> hasChild(parent.size(), false);
    // Each node starts as its own leftmost leaf, which stays true for the leaves.
    std::iota(t.leftmost.begin(), t.leftmost.end(), 0);
    for (int i = 0; i < n; ++i) {
        const int p = parent[static_cast<std::size_t>(i)];
        if (p >= 0 && !hasChild[static_cast<std::size_t>(p)]) {
            hasChild[static_cast<std::size_t>(p)] = true;
            t.leftmost[static_cast<std::size_t>(p)] = t.leftmost[static_cast<std::size_t>(i)];
        }
    }
    std::vector<bool> seen(parent.size(), false);
    // Going down from the root, the first node met with a given leftmost leaf is the highest one
    // that has it, and that is the keyroot.
    for (int i = n - 1; i >= 0; --i) {
        const int l = t.leftmost[static_cast<std::size_t>(i)];
        if (!seen[static_cast<std::size_t>(l)]) {
            seen[static_cast<std::size_t>(l)] = true;
            t.keyroots.push_back(i);
        }
    }
    std::reverse(t.keyroots.begin(), t.keyroots.end());
    return t;
}

// Each pair of keyroots fills a table of one subtree's size by the other's, so the sum over all
// pairs is the product of two sums. The three-node tree above gives 1 + 3 = 4, and 16 cells
// against itself.
std::uint64_t OrderedTree::cellsAgainst(const OrderedTree &other) const
{
    auto sum = [](const OrderedTree &t) {
        std::uint64_t s = 0;
        for (int k : t.keyroots)
            s += static_cast<std::uint64_t>(k - t.leftmost[static_cast<std::size_t>(k)] + 1);
        return s;
    };
    return sum(*this) * sum(other);
}

// Here fd(x, y) is the distance between the first x nodes of i's subtree and the first y nodes of
// j's, in postorder. Row and column 0 stand for an empty forest.
void TreeDistance::forest(const OrderedTree &a, const OrderedTree &b, const EditCosts &c, int i, int j)
{
    const int li = a.leftmost[static_cast<std::size_t>(i)];
    const int lj = b.leftmost[static_cast<std::size_t>(j)];
    const int m = i - li + 1;
    const int n = j - lj + 1;
    const std::size_t nb = static_cast<std::size_t>(b.size());
    fd(0, 0) = 0;
    for (int x = 1; x <= m; ++x)
        fd(x, 0) = fd(x - 1, 0) + c.remove[static_cast<std::size_t>(li + x - 1)];
    for (int y = 1; y <= n; ++y)
        fd(0, y) = fd(0, y - 1) + c.insert[static_cast<std::size_t>(lj + y - 1)];
    for (int x = 1; x <= m; ++x) {
        const int di = li + x - 1;
        const int ldi = a.leftmost[static_cast<std::size_t>(di)];
        const int del = c.remove[static_cast<std::size_t>(di)];
        const int *change = &c.change[static_cast<std::size_t>(di) * nb];
        int *treeRow = &tree_[static_cast<std::size_t>(di) * nb];
        int *row = &fd(x, 0);
        const int *up = &fd(x - 1, 0);
        for (int y = 1; y <= n; ++y) {
            const int dj = lj + y - 1;
            const int ldj = b.leftmost[static_cast<std::size_t>(dj)];
            const int best = std::min(up[y] + del, row[y - 1] + c.insert[static_cast<std::size_t>(dj)]);
            // Both prefixes are whole subtrees, so the value is also the distance between the
            // subtrees of di and dj, kept for later subproblems.
            if (ldi == li && ldj == lj) {
                const int v = std::min(up[y - 1] + change[dj], best);
                row[y] = v;
                treeRow[dj] = v;
            } else {
                // Otherwise the two subtrees are matched as units: the forests to their left, plus
                // their own distance, which an earlier pair of keyroots has settled.
                row[y] = std::min(fd(ldi - li, ldj - lj) + treeRow[dj], best);
            }
        }
    }
}

void TreeDistance::all(const OrderedTree &a, const OrderedTree &b, const EditCosts &c)
{
    const std::size_t na = static_cast<std::size_t>(a.size());
    const std::size_t nb = static_cast<std::size_t>(b.size());
    tree_.assign(na * nb, 0);
    stride_ = nb + 1;
    // Sized for the largest subproblem with its border; smaller ones use a corner of it.
    // `keyroots` must be ascending, because `forest` reads the `tree_` cells of smaller subtrees.
    forest_.assign((na + 1) * stride_, 0);
    for (int i : a.keyroots)
        for (int j : b.keyroots)
            forest(a, b, c, i, j);
}

int TreeDistance::distance(const OrderedTree &a, const OrderedTree &b, const EditCosts &c)
{
    // With one tree empty, everything in the other is removed or inserted; this also keeps size()
    // - 1 below from being negative.
    if (a.size() == 0 || b.size() == 0)
        return std::accumulate(c.remove.begin(), c.remove.end(), 0)
             + std::accumulate(c.insert.begin(), c.insert.end(), 0);
    all(a, b, c);
    return tree_[static_cast<std::size_t>(a.size() - 1) * static_cast<std::size_t>(b.size())
                 + static_cast<std::size_t>(b.size() - 1)];
}

TreeEdit TreeDistance::edit(const OrderedTree &a, const OrderedTree &b, const EditCosts &c)
{
    TreeEdit e;
    e.distance = distance(a, b, c);
    if (a.size() == 0 || b.size() == 0)
        return e;
    const std::size_t nb = static_cast<std::size_t>(b.size());
    // Each subproblem's forest table is worked out again and walked back
    // from its corner; a pair of whole subtrees met on the way is a
    // subproblem of its own.
    std::vector<std::pair<int, int>> todo{{a.size() - 1, b.size() - 1}};
    while (!todo.empty()) {
        const auto [i, j] = todo.back();
        todo.pop_back();
        forest(a, b, c, i, j);
        const int li = a.leftmost[static_cast<std::size_t>(i)];
        const int lj = b.leftmost[static_cast<std::size_t>(j)];
        int x = i - li + 1;
        int y = j - lj + 1;
        while (x > 0 || y > 0) {
            const int di = li + x - 1;
            const int dj = lj + y - 1;
            if (x > 0 && y > 0) {
                const int ldi = a.leftmost[static_cast<std::size_t>(di)];
                const int ldj = b.leftmost[static_cast<std::size_t>(dj)];
                if (ldi == li && ldj == lj) {
                    // At equal cost, pairing the two nodes is preferred to removing one and
                    // inserting the other.
                    if (fd(x, y) == fd(x - 1, y - 1) + c.change[static_cast<std::size_t>(di) * nb + static_cast<std::size_t>(dj)]) {
                        e.pairs.push_back({di, dj});
                        --x;
                        --y;
                        continue;
                    }
                } else if (fd(x, y) == fd(ldi - li, ldj - lj) + tree_[static_cast<std::size_t>(di) * nb + static_cast<std::size_t>(dj)]) {
                    // Put off until this walk is done, which goes on left of both subtrees. At
                    // least one of them is smaller than the current one, so the work ends.
                    todo.push_back({di, dj});
                    x = ldi - li;
                    y = ldj - lj;
                    continue;
                }
            }
            // With x at 0, di may lie before the first node, so x is tested first. A cell that is
            // neither a match nor a removal came from an insertion.
            if (x > 0 && fd(x, y) == fd(x - 1, y) + c.remove[static_cast<std::size_t>(di)]) {
                --x;
            } else {
                --y;
            }
        }
    }
    // The pairs were gathered backwards and subtree by subtree. Since the mapping keeps postorder,
    // sorting by the first number puts the second in order too.
    std::sort(e.pairs.begin(), e.pairs.end());
    return e;
}

} // namespace tok::compare
