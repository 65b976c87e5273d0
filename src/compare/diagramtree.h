#pragma once
// A diagram as the ordered tree of its nesting: a structure's node holds its
// body (a loop), its "Da" and "Ne" branches (a condition) or its branch heads
// (a case), each a sequence in flow order. Where a block stands is all a
// comparison needs of it; positions on the canvas play no part.
//
// Built from the list alone, with the editor's own rules for which end
// closes which head (model/structure.h), so any list gives a tree: a head
// that is never closed holds the rest of its sequence, an end without its
// structure is a leaf, and every block is in at most one node.
#include "model/editor.h"

#include <cstdint>
#include <vector>

namespace tok::compare {

struct TreeNode {
    enum class Role : std::uint8_t {
        block,     // a block and, for a structure, what it holds
        yesBranch, // the "Da" branch of a condition; `block` is the condition
        noBranch,  // its "Ne" branch
    };
    Role role = Role::block;
    oblici kind = oblici::prav; // the block's kind; the condition's for a branch
    std::int64_t block = -1;    // index in the diagram's list
    // The block whose text the node carries: the until of a repeat loop
    // (-1 while it is open), the block itself otherwise.
    std::int64_t textBlock = -1;
    // A structure's end block; -1 when it has none (or is no structure).
    std::int64_t endBlock = -1;
    int parent = -1;
    std::vector<int> children;

    bool isStructure() const { return role == Role::block && isStructureHead(kind); }
    bool closed() const { return !isStructure() || endBlock >= 0; }
};

// Node 0 is the diagram's first block; a list that is empty gives no nodes.
// A statement without text is left out: it does nothing, and the editor's
// own Pascal import puts one where the block menu needs a block.
struct DiagramTree {
    std::int64_t diagram = 0;
    std::vector<TreeNode> nodes;

    // The nodes children first, in the order of an ordered tree's postorder.
    std::vector<int> postorder() const;
};

DiagramTree diagramTree(const BlockList &list, std::int64_t diagram);

} // namespace tok::compare
