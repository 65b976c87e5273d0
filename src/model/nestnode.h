#pragma once
// The chain node of a block. Nodes are owned by the document's NodePool and
// live until the document is cleared: other nodes point at them through
// `parent`, so a deleted block's node must outlive the block.
#include "oblici.h"

#include <cstdint>
#include <deque>

namespace tok {

// Its fields are rows of the block field table (blockfields.h) too.
struct NestNode {
    std::int64_t pos = 0;        // place in its sequence, 1 for the first block of a branch or body
    NestNode *parent = nullptr;  // the node of the condition whose branch holds the block
    oblici kind = oblici::prav;  // the kind of the block the node was made for
    bool yesBranch = false;      // the block lies in the "Da" branch of that condition

    // What a layout pass notes about the node while it walks the node's list
    // (layout/listindex.h), so that the rules' searches take constant time.
    // Each mark holds the number of the pass that wrote it and means nothing
    // to any other pass; nothing outside a pass reads them.
    struct PassMarks {
        std::uint64_t ownerPass = 0;
        std::int64_t owner = -1;   // index of the block that holds the node
        bool shared = false;       // more than one block of the list holds it
        std::uint64_t openerPass = 0;
        std::int64_t lastOpener = -1; // latest no-branch opener two steps below the node
        std::uint64_t conditionPass = 0; // the node is the condition of a noted opener
        std::uint64_t aheadPass = 0;
        std::int64_t firstOpener = -1; // first no-branch opener of the node after a point
    } marks;
};

// Follows `parent` n times; n <= 0 gives `node`. A chain that ends early
// (only in a malformed diagram) gives nullptr rather than failing.
NestNode *nthParent(NestNode *node, std::int64_t n);

// Owner of every node of one document; a deque keeps node addresses stable.
class NodePool {
public:
    NestNode *make(NestNode *parent, std::int64_t pos, oblici kind, bool yesBranch);
    void clear() { nodes_.clear(); }
    std::size_t size() const { return nodes_.size(); }

private:
    std::deque<NestNode> nodes_;
};

// A join `krajif` sits beside its condition, so it takes one more step up.
NestNode *pushNestNode(NodePool &pool, NestNode *parent, std::int64_t pos, oblici kind,
                       bool yesBranch);

} // namespace tok
