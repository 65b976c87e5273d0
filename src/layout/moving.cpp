/*
 * Shifts blocks by writing their coordinates directly: one branch of a condition sideways, or a
 * whole diagram by one common offset. moveBranch finds the extent of a branch from list order, the
 * depth hy and the chain nodes, while FormDragDrop relies on diagramOf for the list that holds the
 * dropped block. Once blocks have moved, both call placeConnectors so that the connectors match
 * the new positions.
 */
#include "moving.h"

#include "layout/connectors.h"
#include "model/structure.h"

namespace tok {
namespace {

// The diagram that really holds `block`: the one its prip names when that
// holds it, else the one found by search; nullptr when none does.
BlockList *diagramOf(Editor &editor, const TBlok &block)
{
    auto holds = [&](BlockList &list) {
        for (auto &b : list)
            if (b.get() == &block)
                return true;
        return false;
    };
    if (block.prip >= 0 && block.prip < static_cast<std::int64_t>(editor.diagrams.size())
        && holds(editor.diagram(block.prip)))
        return &editor.diagram(block.prip);
    for (auto &list : editor.diagrams)
        if (holds(*list))
            return list.get();
    return nullptr;
}

} // namespace

void moveBranch(Editor &editor, BlockList &list, std::int64_t index, bool yes)
{
    const TBlok *condition = blockAt(list, index);
    if (condition && condition->nest) {
        const std::int64_t d = condition->hy;
        const NestNode *node = condition->nest;
        // The first block of the condition's no branch, or the join, back at
        // depth d, ends the walk of the yes branch.
        auto opensNo = [node](const TBlok &block) { return opensNoBranchOf(block, node); };
        if (yes) {
            for (std::int64_t k = index + 1; k < count(list); ++k) {
                TBlok *block = blockAt(list, k);
                if (!block || opensNo(*block) || block->hy <= d)
                    break;
                block->Left = block->Left + branchStep;
                // Only the branch's own level records the shift in pomak; a block nested deeper,
                // say at d + 2, moves along but keeps the pomak of its own branch.
                if (block->hy == d + 1)
                    block->pomak = block->pomak + branchStep;
            }
        } else {
            // The no branch follows the yes branch in the list, so k first skips the yes blocks.
            // Without a no branch it stops at the join or past the end, and the test of firstNo
            // then leaves everything in place.
            std::int64_t k = index + 1;
            for (; k < count(list); ++k) {
                const TBlok *block = blockAt(list, k);
                if (!block || block->hy <= d || opensNo(*block))
                    break;
            }
            const TBlok *firstNo = blockAt(list, k);
            if (firstNo && opensNo(*firstNo)) {
                for (; k < count(list); ++k) {
                    TBlok *block = blockAt(list, k);
                    // A block belongs to the branch when climbing hy - d parents reaches the
                    // condition's node: with d = 1, a block at hy 3 climbs two.
                    if (!block || nthParent(block->nest, block->hy - d) != node)
                        break;
                    block->Left = block->Left - branchStep;
                    if (block->hy == d + 1)
                        block->pomak = block->pomak - branchStep;
                }
            }
        }
    }
    placeConnectors(editor);
}

bool FormDragOver(const TBlok *source)
{
    return source && isStartKind(source->oblik);
}

void FormDragDrop(Editor &editor, TBlok &source, std::int64_t x, std::int64_t y)
{
    if (!FormDragOver(&source))
        return;
    BlockList *list = diagramOf(editor, source);
    if (!list)
        return;
    // Both offsets are taken before the loop, because source is itself in the list and its Left
    // and Top change there. With x = 250 and Left = 100, dx is 130 and the corner lands at 230.
    const std::int64_t dx = x - dropOffset - source.Left;
    const std::int64_t dy = y - dropOffset - source.Top;
    for (auto &b : *list) {
        if (!b)
            continue;
        b->Left = b->Left + dx;
        b->Top = b->Top + dy;
        b->refy = b->bottom();
    }
    placeConnectors(editor);
}

} // namespace tok
