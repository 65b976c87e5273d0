#pragma once
// What a layout pass keeps about one block list while it walks the list in
// order, so that the searches of the rules take constant time instead of a
// scan over the list: the block that holds each chain node, and the latest
// no-branch opener below each condition's parent. Each answers exactly what
// the rule's own scan answers at that moment; where the list could make the
// index disagree (a chain node held by two blocks, a parent that moves while
// openers below it are noted) it answers by that scan.
#include "model/editor.h"

namespace tok {

// The search of a join for the first block of its no branch: the nearest k in
// `from` .. 1 whose block opens a no branch and lies two steps below
// `joinParent`. -1 if none.
std::int64_t firstNoBranchBlock(const BlockList &list, std::int64_t from, const NestNode *joinParent);

class ListIndex {
public:
    // Where the chain nodes stand, which opener() asks: noted for every block
    // of the list at once, or as arrived() tells of each.
    enum class Owners { all, asTheyArrive };

    // A new pass over `list`: the marks of earlier passes no longer count.
    ListIndex(Editor &editor, BlockList &list, Owners owners = Owners::all);

    // findOpener(editor, index, block) (model/diagramstore.h) on this list.
    std::int64_t opener(std::int64_t index, const TBlok &block) const;

    // The block at k was appended to the list: where its node stands.
    void arrived(std::int64_t k);

    // The walk is past index k, whose block stays as it is from now on.
    void walked(std::int64_t k);
    // The same for a block the caller knows to open a no branch.
    void openerWalked(std::int64_t k);

    // firstNoBranchBlock(list, from, joinParent) once every index up to
    // `from` has been walked.
    std::int64_t noBranchOpener(std::int64_t from, const NestNode *joinParent) const;

    // The walk is about to give `node` another parent.
    void reparenting(const NestNode &node);

    // The pass's number, for the marks of its own searches.
    std::uint64_t pass() const { return pass_; }
    // No two blocks of the list hold the same chain node.
    bool nodesUnique() const { return unique_; }

private:
    BlockList &list_;
    std::uint64_t pass_;
    bool unique_ = true;
    // The noted openers stay right while the parents they were noted under
    // stay; a parent moved under them ends the noting.
    bool openersNoted_ = true;
    std::int64_t lastTopLevelOpener_ = -1; // openers two steps below no node
};

} // namespace tok
