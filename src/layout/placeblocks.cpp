#include "placeblocks.h"

#include "connectors.h"
#include "layout/listindex.h"
#include "model/structure.h"

#include <algorithm>

namespace tok {
namespace {

// The running state of one pass of placeBlocks.
struct Placement {
    BlockList &list;
    ListIndex index;
    std::int64_t y = 0; // the running bottom
    std::int64_t t = 1; // the running sequence position

    // Steps a to d for the block at i.
    void place(std::int64_t i);
};

void Placement::place(std::int64_t i)
{
    TBlok *block = blockAt(list, i);
    TBlok *previous = blockAt(list, i - 1);
    // Only a list in the middle of an insertion holds an empty entry.
    if (!block || !previous || !block->nest || !previous->nest)
        return;
    NestNode *bn = block->nest;
    NestNode *pn = previous->nest;

    // a. Case bookkeeping. The no branch follows the end of the yes branch
    // in the list but starts a sequence of its own, outside any case, like
    // the yes branch.
    if (opensNoBranch(*block)) {
        block->cgde = -1;
        block->chy = 0;
    } else if (previous->oblik == oblici::cuslov) {
        block->cgde = i - 1;
        block->chy = 1;
    } else if (previous->oblik == oblici::ctelo) {
        block->cgde = previous->cgde;
        block->chy = previous->chy;
    } else if (block->oblik != oblici::ctelo && block->hy == previous->hy) {
        block->cgde = previous->cgde;
        block->chy = previous->chy;
    }

    // b. Sequence position.
    if (pn->pos == 1 && bn->yesBranch == pn->yesBranch && bn->parent == pn->parent) {
        t = 2;
        bn->pos = 2;
        // The first block of a diagram never moves, whatever a file says.
        if (block->pomak != previous->pomak && i - 1 != 0) {
            previous->pomak = block->pomak;
            previous->Left = previous->Left + block->pomak;
        }
    } else if (bn->pos == 1 && block->oblik != oblici::ctelo) {
        t = 1;
        if (!bn->yesBranch) {
            if (TBlok *cond = blockAt(list, index.opener(i, *block)))
                y = cond->bottom();
        }
    } else {
        t = t + 1;
    }

    // c. Vertical position.
    switch (block->oblik) {
    case oblici::krajif: {
        const std::int64_t k = index.noBranchOpener(i - 1, bn->parent);
        if (k < 1) {
            // No no branch found (malformed): placed like a plain block.
            block->Top = y;
            break;
        }
        const std::int64_t yYes = blockAt(list, k - 1)->bottom();
        const TBlok &firstNo = *blockAt(list, k);
        if (TBlok *condition = blockAt(list, index.opener(i, firstNo)); condition && condition->nest) {
            block->gde = condition->gde;
            block->cgde = condition->cgde;
            block->chy = condition->chy;
            bn->yesBranch = condition->nest->yesBranch;
            index.reparenting(*bn);
            bn->parent = condition->nest->parent;
            t = condition->nest->pos + 1;
        }
        const std::int64_t yNo = previous->bottom();
        block->Top = yNo > yYes ? yNo : yYes;
        break;
    }
    case oblici::krajw:
    case oblici::krajr:
    case oblici::krajf:
    case oblici::krajda:
        // The end belongs to the level around the head it closes.
        if (const TBlok *head = blockAt(list, loopHeadOf(list, i)))
            block->gde = head->gde;
        block->Top = y;
        break;
    case oblici::ctelo: {
        // The first branch follows its selector, whose own chy is that of
        // an enclosing case branch: it stays branch 1.
        if (block->chy == previous->chy && previous->oblik != oblici::cuslov)
            block->chy = block->chy + 1;
        const TBlok *before = blockAt(list, block->cgde - 1);
        const TBlok *after = blockAt(list, block->cgde + 1);
        if (before && before->oblik == oblici::cuslov)
            block->cgde = block->cgde - 1;
        else if (after && after->oblik == oblici::cuslov)
            block->cgde = block->cgde + 1;
        block->Top = y + 10;
        break;
    }
    case oblici::krajc: {
        const TBlok *selector = previous->cgde != -1 ? blockAt(list, previous->cgde)
                                                     : blockAt(list, index.opener(i, *previous));
        if (selector && selector->nest) {
            block->cgde = selector->cgde;
            block->chy = selector->chy;
            block->gde = selector->gde;
            t = selector->nest->pos + 1;
            bn->yesBranch = selector->nest->yesBranch;
            index.reparenting(*bn);
            bn->parent = selector->nest->parent;
        }
        block->Top = y;
        break;
    }
    default:
        block->Top = y;
        break;
    }

    // d.
    bn->pos = t;
    block->refy = block->bottom();
    y = block->bottom();
}

} // namespace

void placeBlocks(Editor &editor, BlockList &list)
{
    TBlok *first = blockAt(list, 0);
    if (!first)
        return;
    Placement p{list, ListIndex(editor, list), first->bottom(), 1};
    for (std::int64_t i = 1; i < count(list); ++i) {
        p.place(i);
        p.index.walked(i);
    }
}

std::int64_t subtreeEnd(const BlockList &list, const NestNode *node, std::int64_t baseDepth,
                        std::int64_t start)
{
    std::int64_t k = std::max<std::int64_t>(start, -1);
    for (;;) {
        k = k + 1;
        if (k >= count(list))
            return count(list);
        const TBlok *block = blockAt(list, k);
        if (!block || nthParent(block->nest, block->hy - baseDepth) != node)
            return k;
    }
}

void placeAllDiagrams(Editor &editor)
{
    if (editor.diagrams.empty())
        return;
    for (auto &list : editor.diagrams)
        placeBlocks(editor, *list);
    // A full pass places every diagram's segments afresh from the blocks, and
    // the vertical placement never reads what a pass wrote: one pass after
    // the last diagram leaves what a pass after each of them left.
    placeConnectors(editor);
}

void Sredi1Click(Editor &editor) { placeAllDiagrams(editor); }

} // namespace tok
