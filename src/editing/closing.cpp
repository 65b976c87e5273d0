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

// The block a closing goes after, or why there is none to close after.
struct Anchor {
    TBlok *block = nullptr;
    Refusal missing = Refusal::noSelection;
};

Anchor anchorAt(BlockList &list, std::int64_t at)
{
    Anchor a{blockAt(list, at)};
    if (!a.block)
        return a;
    if (!a.block->nest) {
        a.missing = Refusal::damaged;
        a.block = nullptr;
    } else if (!mayCloseAfter(a.block->oblik)) {
        a.missing = Refusal::rightAfterOpener;
        a.block = nullptr;
    }
    return a;
}

// Whether a head of `kind` encloses the head at `h`, following each head's
// own `gde` outward; the indexes fall on every step, so a damaged chain ends.
bool enclosedBy(const BlockList &list, std::int64_t h, oblici kind)
{
    for (const TBlok *x = blockAt(list, h); x && x->gde >= 0 && x->gde < h; x = blockAt(list, h)) {
        h = x->gde;
        if (blockAt(list, h)->oblik == kind)
            return true;
    }
    return false;
}

// Puts the end block `endKind` right after `anchor`, which stands at `at`,
// once `follows` has moved each later block of the structure's body to the
// level after it.
template <class Follows>
Refusal endAfter(Editor &editor, BlockList &list, const TBlok &anchor, std::int64_t at,
                 oblici endKind, const BlockText &text, Follows follows)
{
    openGap(list, at + 1);
    for (std::int64_t i = at + 2; i < count(list); ++i)
        if (TBlok *x = blockAt(list, i))
            follows(*x);
    BlockRecord request =
        makeInsertRequest(endKind, anchor.nest, anchor.centerX(), anchor.bottom(), anchor.hy);
    setRequestText(request, text);
    return createBlock(editor, list, request, at + 1, at) ? Refusal::none : Refusal::damaged;
}

} // namespace

Refusal closeStructure(Editor &editor, BlockList &list, std::int64_t at, oblici headKind,
                       oblici endKind, const BlockText &text)
{
    const Anchor a = anchorAt(list, at);
    if (!a.block)
        return a.missing;
    if (a.block->gde == -1)
        return Refusal::nothingToClose;
    const TBlok &anchor = *a.block;
    const std::int64_t h = anchor.gde;
    const TBlok *head = blockAt(list, h);
    if (!head || h >= at)
        return Refusal::damaged;

    // The end already present, wherever nested structures (open ones too)
    // stand between the anchor and it.
    for (std::int64_t i = at + 1; i < count(list); ++i)
        if (is(blockAt(list, i), endKind) && loopHeadOf(list, i) == h)
            return Refusal::alreadyClosed;

    // Another kind of structure opened inside the one asked for is closed first.
    if (head->oblik != headKind)
        return enclosedBy(list, h, headKind) ? Refusal::innerStillOpen : Refusal::nothingToClose;

    // The blocks after the new end now follow the structure instead of
    // belonging to its body.
    const std::int64_t outer = head->gde;
    return endAfter(editor, list, anchor, at, endKind, text, [h, outer](TBlok &x) {
        if (x.gde == h)
            x.gde = outer;
    });
}

Refusal closeCase(Editor &editor, BlockList &list, std::int64_t at)
{
    const Anchor a = anchorAt(list, at);
    if (!a.block)
        return a.missing;
    if (a.block->cgde == -1)
        return Refusal::nothingToClose;
    const TBlok &anchor = *a.block;
    const std::int64_t selectorAt = anchor.cgde;
    const TBlok *selector = blockAt(list, selectorAt);
    if (!is(selector, oblici::cuslov) || selectorAt >= at)
        return Refusal::damaged;

    std::int64_t heads = 0;
    for (std::int64_t i = selectorAt; i <= at; ++i) {
        const TBlok *x = blockAt(list, i);
        if (is(x, oblici::ctelo) && x->cgde == selectorAt)
            ++heads;
    }
    if (heads < 2)
        return Refusal::tooFewBranches;

    // The end already present closes the last block of a branch of this
    // case, so its predecessor carries this selector's index. A later branch
    // head of this case means the anchor is not in the last branch: an end
    // here would leave that branch outside the case.
    for (std::int64_t i = at + 1; i < count(list); ++i) {
        const TBlok *x = blockAt(list, i);
        const TBlok *p = blockAt(list, i - 1);
        if (is(x, oblici::krajc) && p && p->cgde == selectorAt)
            return Refusal::alreadyClosed;
        if (is(x, oblici::ctelo) && x->cgde == selectorAt)
            return Refusal::notLastBranch;
    }

    // Blocks of the last branch after the anchor now follow the case.
    const std::int64_t outerCgde = selector->cgde, outerChy = selector->chy;
    auto follows = [selectorAt, outerCgde, outerChy](TBlok &x) {
        if (x.cgde == selectorAt) {
            x.cgde = outerCgde;
            x.chy = outerChy;
        }
    };
    return endAfter(editor, list, anchor, at, oblici::krajc, {}, follows);
}

Refusal closeIfThenElse(Editor &editor, BlockList &list, std::int64_t at)
{
    const Anchor a = anchorAt(list, at);
    if (!a.block)
        return a.missing;
    if (a.block->hy < 2 || !a.block->nest->parent)
        return Refusal::nothingToClose;
    const TBlok &anchor = *a.block;
    const std::int64_t n = count(list);
    const std::int64_t depth = anchor.hy - 1;
    NestNode *conditionNode = anchor.nest->parent;

    // A loop or case opened in the branch is closed first.
    if (anchor.gde != -1 || anchor.cgde != -1)
        return Refusal::innerStillOpen;

    std::int64_t pos = -1;
    std::int64_t yYes = 0;
    std::int64_t yNo = 0;
    if (anchor.nest->yesBranch) {
        const TBlok *next = blockAt(list, at + 1);
        if (!next || !next->nest || next->nest->yesBranch || next->nest->parent != conditionNode)
            return noBranchStart(list, at + 1, conditionNode, depth) >= 0 ? Refusal::notBranchEnd
                                                                          : Refusal::emptyBranch;
        pos = subtreeEnd(list, conditionNode, depth, at);
        const TBlok *lastNo = blockAt(list, pos - 1);
        if (pos <= at + 1 || !lastNo)
            return Refusal::damaged;
        if (lastNo->hy != depth + 1 || lastNo->oblik == oblici::uslov || lastNo->gde != -1
            || lastNo->cgde != -1)
            return Refusal::innerStillOpen;
        yYes = anchor.refy;
        yNo = lastNo->refy;
    } else {
        const TBlok *next = blockAt(list, at + 1);
        if (next && next->nest && !next->nest->yesBranch && next->nest->parent == conditionNode)
            return Refusal::notBranchEnd;
        std::int64_t firstNo = -1;
        for (std::int64_t k = at; k >= 1; --k) {
            const TBlok *x = blockAt(list, k);
            if (x && opensNoBranchOf(*x, conditionNode)) {
                firstNo = k;
                break;
            }
        }
        const TBlok *lastYes = blockAt(list, firstNo - 1);
        if (firstNo < 1 || !lastYes)
            return Refusal::damaged;
        // With an empty "Da" branch the block before is the condition itself.
        if (lastYes->nest == conditionNode)
            return Refusal::emptyBranch;
        if (lastYes->hy != depth + 1 || lastYes->oblik == oblici::uslov)
            return Refusal::innerStillOpen;
        const TBlok *yesBlock = nullptr;
        for (std::int64_t k = at - 1; k >= 1; --k) {
            const TBlok *x = blockAt(list, k);
            if (x && x->nest && x->nest->yesBranch && x->nest->parent == conditionNode) {
                yesBlock = x;
                break;
            }
        }
        if (!yesBlock)
            return Refusal::damaged;
        if (yesBlock->gde != -1 || yesBlock->cgde != -1)
            return Refusal::innerStillOpen;
        yYes = yesBlock->refy;
        yNo = anchor.refy;
        pos = at + 1;
    }
    if (pos <= at || pos > n)
        return Refusal::damaged;

    openGap(list, pos);
    const TBlok *condition = blockAt(list, findOpener(list, pos, anchor));
    if (!condition || condition->nest != conditionNode) {
        closeGap(list, pos);
        return Refusal::damaged;
    }
    const std::int64_t y = std::max(yYes, yNo);
    const TBlok *after = blockAt(list, pos + 1);
    if (is(after, oblici::krajif) && after->nest && after->nest->parent == condition->nest->parent) {
        closeGap(list, pos);
        return Refusal::alreadyClosed;
    }
    const BlockRecord request =
        makeInsertRequest(oblici::krajif, condition->nest, condition->centerX(), y, condition->hy);
    return createBlock(editor, list, request, pos, at) ? Refusal::none : Refusal::damaged;
}

} // namespace tok
