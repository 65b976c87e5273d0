#include "editing/closing.h"

#include "editing/insertion.h"
#include "layout/placeblocks.h"
#include "model/diagramstore.h"
#include "model/structure.h"

#include <algorithm>

namespace tok {
namespace {

bool is(const TBlok *b, oblici k) { return b && b->oblik == k; }

// The menu never offers a closing on a structure's opener, START or a branch
// head; called directly there, the end would be built inside the opener's
// own body, so the closings refuse them too.
bool mayCloseAfter(oblici k)
{
    return k != oblici::uslov && k != oblici::cuslov && k != oblici::ctelo && !isStartKind(k)
        && !isLoopHead(k);
}

// The block a closing goes after, and its diagram.
struct Anchor {
    std::int64_t S = -1;
    TBlok *A = nullptr;
    // Why there is no A to close after.
    Refusal missing = Refusal::noSelection;
};

Anchor anchorAt(BlockList &list, std::int64_t index)
{
    Anchor a;
    a.S = index;
    a.A = blockAt(list, index);
    if (!a.A)
        return a;
    if (!a.A->nest) {
        a.missing = Refusal::damaged;
        a.A = nullptr;
    } else if (!mayCloseAfter(a.A->oblik)) {
        a.missing = Refusal::rightAfterOpener;
        a.A = nullptr;
    }
    return a;
}

// Whether a head of `kind` encloses the head at `h`, following each head's
// own `gde` outward; the indexes fall on every step, so a damaged chain ends.
bool enclosedBy(const BlockList &L, std::int64_t h, oblici kind)
{
    for (const TBlok *x = blockAt(L, h); x && x->gde >= 0 && x->gde < h; x = blockAt(L, h)) {
        h = x->gde;
        if (blockAt(L, h)->oblik == kind)
            return true;
    }
    return false;
}

// Puts the end block `endKind` right after A, which stands at S, once
// `follows` has moved each later block of the structure's body to the level
// after it.
template <class Follows>
Refusal endAfter(Editor &editor, BlockList &L, const TBlok &A, std::int64_t S, oblici endKind,
                 const BlockText &text, Follows follows)
{
    openGap(L, S + 1);
    for (std::int64_t i = S + 2; i < count(L); ++i)
        if (TBlok *x = blockAt(L, i))
            follows(*x);
    BlockRecord request = makeInsertRequest(endKind, A.nest, A.centerX(), A.bottom(), A.hy);
    setRequestText(request, text);
    return createBlock(editor, L, request, S + 1, S) ? Refusal::none : Refusal::damaged;
}

} // namespace

Refusal closeStructure(Editor &editor, BlockList &list, std::int64_t anchor, oblici headKind,
                       oblici endKind, const BlockText &text)
{
    Anchor a = anchorAt(list, anchor);
    if (!a.A)
        return a.missing;
    if (a.A->gde == -1)
        return Refusal::nothingToClose;
    BlockList &L = list;
    const TBlok &A = *a.A;
    const std::int64_t S = a.S;
    const std::int64_t h = A.gde;
    const TBlok *head = blockAt(L, h);
    if (!head || h >= S)
        return Refusal::damaged;

    // The end already present, wherever nested structures (open ones too)
    // stand between A and it.
    for (std::int64_t i = S + 1; i < count(L); ++i)
        if (is(blockAt(L, i), endKind) && loopHeadOf(L, i) == h)
            return Refusal::alreadyClosed;

    // Another kind of structure opened inside the one asked for is closed first.
    if (head->oblik != headKind)
        return enclosedBy(L, h, headKind) ? Refusal::innerStillOpen : Refusal::nothingToClose;

    // The blocks after the new end now follow the structure instead of
    // belonging to its body.
    const std::int64_t outer = head->gde;
    return endAfter(editor, L, A, S, endKind, text, [h, outer](TBlok &x) {
        if (x.gde == h)
            x.gde = outer;
    });
}

Refusal closeCase(Editor &editor, BlockList &list, std::int64_t anchor)
{
    Anchor a = anchorAt(list, anchor);
    if (!a.A)
        return a.missing;
    if (a.A->cgde == -1)
        return Refusal::nothingToClose;
    BlockList &L = list;
    const TBlok &A = *a.A;
    const std::int64_t S = a.S;
    const std::int64_t H = A.cgde;
    const TBlok *selector = blockAt(L, H);
    if (!is(selector, oblici::cuslov) || H >= S)
        return Refusal::damaged;

    std::int64_t heads = 0;
    for (std::int64_t i = H; i <= S; ++i) {
        const TBlok *x = blockAt(L, i);
        if (is(x, oblici::ctelo) && x->cgde == H)
            ++heads;
    }
    if (heads < 2)
        return Refusal::tooFewBranches;

    // The end already present closes the last block of a branch of this
    // case, so its predecessor carries this selector's index. A later branch
    // head of this case means A is not in the last branch: an end here would
    // leave that branch outside the case.
    for (std::int64_t i = S + 1; i < count(L); ++i) {
        const TBlok *x = blockAt(L, i);
        const TBlok *p = blockAt(L, i - 1);
        if (is(x, oblici::krajc) && p && p->cgde == H)
            return Refusal::alreadyClosed;
        if (is(x, oblici::ctelo) && x->cgde == H)
            return Refusal::notLastBranch;
    }

    // Blocks of the last branch after A now follow the case.
    const std::int64_t outerCgde = selector->cgde, outerChy = selector->chy;
    return endAfter(editor, L, A, S, oblici::krajc, {}, [H, outerCgde, outerChy](TBlok &x) {
        if (x.cgde == H) {
            x.cgde = outerCgde;
            x.chy = outerChy;
        }
    });
}

Refusal closeIfThenElse(Editor &editor, BlockList &list, std::int64_t anchor)
{
    Anchor a = anchorAt(list, anchor);
    if (!a.A)
        return a.missing;
    if (a.A->hy < 2 || !a.A->nest->parent)
        return Refusal::nothingToClose;
    BlockList &L = list;
    TBlok &A = *a.A;
    const std::int64_t S = a.S;
    const std::int64_t n = count(L);
    const std::int64_t D = A.hy - 1;
    NestNode *CN = A.nest->parent;

    // A loop or case opened in the branch is closed first.
    if (A.gde != -1 || A.cgde != -1)
        return Refusal::innerStillOpen;

    std::int64_t pos = -1;
    std::int64_t yYes = 0;
    std::int64_t yNo = 0;
    if (A.nest->yesBranch) {
        const TBlok *B = blockAt(L, S + 1);
        if (!B || !B->nest || B->nest->yesBranch || B->nest->parent != CN)
            return noBranchStart(L, S + 1, CN, D) >= 0 ? Refusal::notBranchEnd : Refusal::emptyBranch;
        pos = subtreeEnd(L, CN, D, S);
        const TBlok *P = blockAt(L, pos - 1);
        if (pos <= S + 1 || !P)
            return Refusal::damaged;
        if (P->hy != D + 1 || P->oblik == oblici::uslov || P->gde != -1 || P->cgde != -1)
            return Refusal::innerStillOpen;
        yYes = A.refy;
        yNo = P->refy;
    } else {
        const TBlok *next = blockAt(L, S + 1);
        if (next && next->nest && !next->nest->yesBranch && next->nest->parent == CN)
            return Refusal::notBranchEnd;
        std::int64_t firstNo = -1;
        for (std::int64_t k = S; k >= 1; --k) {
            const TBlok *x = blockAt(L, k);
            if (x && opensNoBranchOf(*x, CN)) {
                firstNo = k;
                break;
            }
        }
        const TBlok *lastYes = blockAt(L, firstNo - 1);
        if (firstNo < 1 || !lastYes)
            return Refusal::damaged;
        // With an empty "Da" branch the block before is the condition itself.
        if (lastYes->nest == CN)
            return Refusal::emptyBranch;
        if (lastYes->hy != D + 1 || lastYes->oblik == oblici::uslov)
            return Refusal::innerStillOpen;
        const TBlok *Y = nullptr;
        for (std::int64_t k = S - 1; k >= 1; --k) {
            const TBlok *x = blockAt(L, k);
            if (x && x->nest && x->nest->yesBranch && x->nest->parent == CN) {
                Y = x;
                break;
            }
        }
        if (!Y)
            return Refusal::damaged;
        if (Y->gde != -1 || Y->cgde != -1)
            return Refusal::innerStillOpen;
        yYes = Y->refy;
        yNo = A.refy;
        pos = S + 1;
    }
    if (pos <= S || pos > n)
        return Refusal::damaged;

    openGap(L, pos);
    const TBlok *Q = blockAt(L, findOpener(L, pos, A));
    if (!Q || Q->nest != CN) {
        closeGap(L, pos);
        return Refusal::damaged;
    }
    const std::int64_t y = std::max(yYes, yNo);
    const TBlok *after = blockAt(L, pos + 1);
    if (is(after, oblici::krajif) && after->nest && after->nest->parent == Q->nest->parent) {
        closeGap(L, pos);
        return Refusal::alreadyClosed;
    }
    const BlockRecord request = makeInsertRequest(oblici::krajif, Q->nest, Q->centerX(), y, Q->hy);
    return createBlock(editor, L, request, pos, S) ? Refusal::none : Refusal::damaged;
}

} // namespace tok
