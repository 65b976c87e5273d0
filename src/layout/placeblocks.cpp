#include "placeblocks.h"

#include "connectors.h"
#include "layout/listindex.h"
#include "model/structure.h"

#include <algorithm>

namespace tok {
namespace {

// The running state of one pass of placeBlocks.
struct Placement {
    BlockList &L;
    ListIndex index;
    std::int64_t y = 0; // the running bottom
    std::int64_t t = 1; // the running sequence position

    // Steps a to d for the block at i.
    void place(std::int64_t i);
};

void Placement::place(std::int64_t i)
{
    TBlok *B = blockAt(L, i);
    TBlok *P = blockAt(L, i - 1);
    // Only a list in the middle of an insertion holds an empty entry.
    if (!B || !P || !B->nest || !P->nest)
        return;
    NestNode *bn = B->nest;
    NestNode *pn = P->nest;

    // a. Case bookkeeping. The no branch follows the end of the yes branch
    // in the list but starts a sequence of its own, outside any case, like
    // the yes branch.
    if (opensNoBranch(*B)) {
        B->cgde = -1;
        B->chy = 0;
    } else if (P->oblik == oblici::cuslov) {
        B->cgde = i - 1;
        B->chy = 1;
    } else if (P->oblik == oblici::ctelo) {
        B->cgde = P->cgde;
        B->chy = P->chy;
    } else if (B->oblik != oblici::ctelo && B->hy == P->hy) {
        B->cgde = P->cgde;
        B->chy = P->chy;
    }

    // b. Sequence position.
    if (pn->pos == 1 && bn->yesBranch == pn->yesBranch && bn->parent == pn->parent) {
        t = 2;
        bn->pos = 2;
        // The first block of a diagram never moves, whatever a file says.
        if (B->pomak != P->pomak && i - 1 != 0) {
            P->pomak = B->pomak;
            P->Left = P->Left + B->pomak;
        }
    } else if (bn->pos == 1 && B->oblik != oblici::ctelo) {
        t = 1;
        if (!bn->yesBranch) {
            if (TBlok *cond = blockAt(L, index.opener(i, *B)))
                y = cond->bottom();
        }
    } else {
        t = t + 1;
    }

    // c. Vertical position.
    switch (B->oblik) {
    case oblici::krajif: {
        const std::int64_t k = index.noBranchOpener(i - 1, bn->parent);
        if (k < 1) {
            // No no branch found (malformed): placed like a plain block.
            B->Top = y;
            break;
        }
        const std::int64_t yYes = blockAt(L, k - 1)->bottom();
        if (TBlok *S = blockAt(L, index.opener(i, *blockAt(L, k))); S && S->nest) {
            B->gde = S->gde;
            B->cgde = S->cgde;
            B->chy = S->chy;
            bn->yesBranch = S->nest->yesBranch;
            index.reparenting(*bn);
            bn->parent = S->nest->parent;
            t = S->nest->pos + 1;
        }
        const std::int64_t yNo = P->bottom();
        B->Top = yNo > yYes ? yNo : yYes;
        break;
    }
    case oblici::krajw:
    case oblici::krajr:
    case oblici::krajf:
    case oblici::krajda:
        // The end belongs to the level around the head it closes.
        if (const TBlok *head = blockAt(L, loopHeadOf(L, i)))
            B->gde = head->gde;
        B->Top = y;
        break;
    case oblici::ctelo: {
        // The first branch follows its selector, whose own chy is that of
        // an enclosing case branch: it stays branch 1.
        if (B->chy == P->chy && P->oblik != oblici::cuslov)
            B->chy = B->chy + 1;
        const TBlok *before = blockAt(L, B->cgde - 1);
        const TBlok *after = blockAt(L, B->cgde + 1);
        if (before && before->oblik == oblici::cuslov)
            B->cgde = B->cgde - 1;
        else if (after && after->oblik == oblici::cuslov)
            B->cgde = B->cgde + 1;
        B->Top = y + 10;
        break;
    }
    case oblici::krajc: {
        const TBlok *S = P->cgde != -1 ? blockAt(L, P->cgde)
                                       : blockAt(L, index.opener(i, *P));
        if (S && S->nest) {
            B->cgde = S->cgde;
            B->chy = S->chy;
            B->gde = S->gde;
            t = S->nest->pos + 1;
            bn->yesBranch = S->nest->yesBranch;
            index.reparenting(*bn);
            bn->parent = S->nest->parent;
        }
        B->Top = y;
        break;
    }
    default:
        B->Top = y;
        break;
    }

    // d.
    bn->pos = t;
    B->refy = B->bottom();
    y = B->bottom();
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
        const TBlok *X = blockAt(list, k);
        if (!X || nthParent(X->nest, X->hy - baseDepth) != node)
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
