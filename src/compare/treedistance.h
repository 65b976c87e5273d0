#pragma once
// The edit distance between two ordered trees (Zhang and Shasha, 1989): the
// cheapest series of removing a node (its children take its place in its
// parent), inserting one, and changing one node into another, that turns
// the first tree into the second. The costs are the caller's; the mapping
// says which nodes of the two trees correspond (every other node was
// removed or inserted) and keeps both the order of siblings and ancestry.
#include <cstdint>
#include <utility>
#include <vector>

namespace tok::compare {

// A tree for the distance: nodes numbered 0..size-1 in postorder.
struct OrderedTree {
    // The postorder number of the leftmost leaf under each node.
    std::vector<int> leftmost;
    // The roots of the subproblems: each node that has a left sibling, and
    // the root; ascending.
    std::vector<int> keyroots;

    int size() const { return static_cast<int>(leftmost.size()); }
    // The number of the table cells one distance against `other` fills:
    // the whole cost of the comparison, known before it starts.
    std::uint64_t cellsAgainst(const OrderedTree &other) const;
};

// `parent[i]` is the postorder number of node i's parent, -1 for the root
// (the last node); children come before their parent and siblings in order.
OrderedTree orderedTree(const std::vector<int> &parent);

struct EditCosts {
    std::vector<int> remove; // per node of the first tree
    std::vector<int> insert; // per node of the second
    // Changing node i of the first tree into node j of the second, at
    // i * second.size() + j. A change dearer than removing the one and
    // inserting the other never pairs the two.
    std::vector<int> change;
};

struct TreeEdit {
    int distance = 0;
    // (node of the first tree, node of the second) in postorder numbers,
    // ascending in both.
    std::vector<std::pair<int, int>> pairs;
};

// Reuses its tables from one pair of trees to the next: one per thread.
class TreeDistance {
public:
    int distance(const OrderedTree &a, const OrderedTree &b, const EditCosts &costs);
    TreeEdit edit(const OrderedTree &a, const OrderedTree &b, const EditCosts &costs);

private:
    void forest(const OrderedTree &a, const OrderedTree &b, const EditCosts &costs, int i, int j);
    void all(const OrderedTree &a, const OrderedTree &b, const EditCosts &costs);
    int &fd(int x, int y) { return forest_[static_cast<std::size_t>(x) * stride_ + static_cast<std::size_t>(y)]; }

    std::vector<int> tree_;   // distances between whole subtrees
    std::vector<int> forest_; // distances between the forests of one subproblem
    std::size_t stride_ = 0;
};

} // namespace tok::compare
