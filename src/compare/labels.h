#pragma once
// What the tree distance knows of a node, and the one cost model of every
// comparison here (`compare` of two documents and `similar` of a class).
//
// Costs, in units of 1/20 of a block:
// - removing or inserting a node (a block, or a "Da"/"Ne" branch): 20;
// - changing a node into another of the same kind with the same text: 0;
//   with another text that shares at least half of its words: 4 + 32 x
//   the share it does not (at most 20); sharing less, the two are not one
//   block changed but one removed and another inserted;
// - of another kind: 20 more, and kinds and texts both apart never pair;
// - a structure (a condition, loop or case, or a case branch) changed into
//   another costs at most 39, a little less than removing it and inserting
//   the other: what they hold pairs all the same, and the person reads one
//   changed structure instead of one lost and one found;
// - an if-then and an if-then-else are one kind here: their branches tell
//   them apart; a branch never changes into a block or the other branch.
#include "compare/blockwords.h"
#include "compare/diagramtree.h"
#include "compare/treedistance.h"
#include "model/editor.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tok::compare {

inline constexpr int blockCost = 20;

struct NodeLabel {
    std::uint8_t kind = 0;  // the kind as the costs group kinds
    bool structure = false; // holds a body or branches
    std::int32_t text = -1; // a TextTable number; -1 for a node without text
    std::uint64_t words = 0; // one bit for each of its words
};

// Numbers the texts of the nodes of several trees, so that equal texts are
// equal numbers.
class TextTable {
public:
    std::int32_t number(const std::string &text);

private:
    std::unordered_map<std::string, std::int32_t> numbers_;
};

// The tokens a node's text is made of: the lines of its text block as they
// were typed, the statements of a statement block apart (";"). Empty for a
// node without text (START, END, the ends, the branches).
std::vector<Word> nodeWords(const BlockList &list, const TreeNode &node);

// How names become part of a label.
struct Naming {
    // Each name as its order of first appearance in its own text ("#1 :=
    // #1 + #2"): no name counts, the way they are used in the text does.
    bool away = false;
    // Otherwise each name read through this map first (the student's names
    // as the solution's); a name not in it stays.
    const std::unordered_map<std::string, std::string> *renamed = nullptr;
};

// The text of a label: the words joined by spaces, names as `naming` says.
std::string labelText(const std::vector<Word> &words, const Naming &naming);

// A diagram ready for the distance: its tree, the tree in postorder and
// each postorder node's label.
struct LabelledTree {
    DiagramTree tree;
    OrderedTree ordered;
    std::vector<int> node;          // postorder number -> tree node
    std::vector<NodeLabel> labels;  // by postorder number
    int size() const { return ordered.size(); }
    const TreeNode &at(int postorder) const { return tree.nodes[static_cast<std::size_t>(node[static_cast<std::size_t>(postorder)])]; }
    // The blocks the tree holds (its branches are no blocks).
    int blocks() const;
};

// Labels every node of `tree` under `naming`.
LabelledTree labelTree(DiagramTree tree, const BlockList &list, const Naming &naming, TextTable &table);

int changeCost(const NodeLabel &a, const NodeLabel &b);
EditCosts editCosts(const LabelledTree &a, const LabelledTree &b);

} // namespace tok::compare
