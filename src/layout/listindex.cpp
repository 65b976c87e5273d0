/*
 * Answers a layout pass's searches for opening blocks from marks stored in the chain nodes
 * themselves. A mark counts only if it carries the current pass number, so raising
 * editor.layoutPasses makes older marks stale without clearing them. Arriving blocks record who
 * holds a node; walked blocks record the latest no-branch opener under their condition's parent.
 */
#include "layout/listindex.h"

#include "model/diagramstore.h"
#include "model/structure.h"

#include <algorithm>

namespace tok {

std::int64_t firstNoBranchBlock(const BlockList &list, std::int64_t from, const NestNode *joinParent)
{
    // Index 0 is never a candidate, which is why the noting methods skip k < 1 too.
    for (std::int64_t k = std::min(from, count(list) - 1); k >= 1; --k) {
        const TBlok *block = blockAt(list, k);
        if (block && opensNoBranch(*block) && nthParent(block->nest, 2) == joinParent)
            return k;
    }
    return -1;
}

ListIndex::ListIndex(Editor &editor, BlockList &list, Owners owners)
    : list_(list), pass_(++editor.layoutPasses)
{
    if (owners == Owners::asTheyArrive)
        return;
    for (std::int64_t i = 0; i < count(list); ++i)
        arrived(i);
}

void ListIndex::arrived(std::int64_t k)
{
    TBlok *b = blockAt(list_, k);
    if (!b || !b->nest)
        return;
    NestNode::PassMarks &m = b->nest->marks;
    if (m.ownerPass == pass_) {
        // Only this node's lookups in opener() turn to scanning, but noBranchOpener() scans for
        // the rest of the pass.
        m.shared = true;
        unique_ = false;
    } else {
        m.ownerPass = pass_;
        m.owner = k;
        m.shared = false;
    }
}

std::int64_t ListIndex::opener(std::int64_t index, const TBlok &block) const
{
    const NestNode *target = block.nest ? block.nest->parent : nullptr;
    if (!target)
        return -1;
    const NestNode::PassMarks &m = target->marks;
    if (m.ownerPass != pass_)
        return -1; // no block of this list holds it
    if (m.shared)
        return findOpener(list_, index, block);
    // Only blocks before index count: with the owner at 6, a query for index 4 gives -1.
    return m.owner < std::min(index, count(list_)) ? m.owner : -1;
}

void ListIndex::walked(std::int64_t k)
{
    // A shared node could change under a block already noted.
    if (!unique_ || !openersNoted_ || k < 1)
        return;
    const TBlok *block = blockAt(list_, k);
    if (block && opensNoBranch(*block))
        openerWalked(k);
}

void ListIndex::openerWalked(std::int64_t k)
{
    if (!unique_ || !openersNoted_ || k < 1)
        return;
    // The block must exist and have a chain node with a parent.
    NestNode *condition = blockAt(list_, k)->nest->parent;
    condition->marks.conditionPass = pass_;
    if (NestNode *key = condition->parent) {
        key->marks.openerPass = pass_;
        // Later openers overwrite earlier ones: after 3 and 7, a query from 9 gives 7, while one
        // from 5 must scan to find 3.
        key->marks.lastOpener = k;
    } else {
        lastTopLevelOpener_ = k;
    }
}

std::int64_t ListIndex::noBranchOpener(std::int64_t from, const NestNode *joinParent) const
{
    if (!unique_ || !openersNoted_)
        return firstNoBranchBlock(list_, from, joinParent);
    const std::int64_t k = !joinParent ? lastTopLevelOpener_
        : joinParent->marks.openerPass == pass_ ? joinParent->marks.lastOpener
                                                 : -1;
    // Only openers up to `from` have been walked, unless a caller walked ahead.
    if (k > std::min(from, count(list_) - 1))
        return firstNoBranchBlock(list_, from, joinParent);
    return k;
}

void ListIndex::reparenting(const NestNode &node)
{
    // Moving a node with no openers noted under it leaves every recorded key valid.
    if (node.marks.conditionPass == pass_)
        openersNoted_ = false;
}

} // namespace tok
