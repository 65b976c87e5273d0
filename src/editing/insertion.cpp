#include "editing/insertion.h"

#include "layout/connectors.h"
#include "layout/placeblocks.h"
#include "model/blocktext.h"
#include "model/diagramstore.h"
#include "model/structure.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace tok {
namespace {

// A new branch of a closed case adds this many segments to the case's
// rails; they are made up front so that the full pass finds the pool long
// enough.
constexpr int caseBranchSegments = 3;

// A yes-branch block sits this far right of its condition's centre, a
// no-branch block this far left.
constexpr std::int64_t branchOffset = 100;

constexpr std::int64_t branchHeadGap = 10;
constexpr std::int64_t scrollMargin = 15;

bool is(const TBlok *b, oblici k) { return b && b->oblik == k; }

bool sameNode(const NestNode *a, const NestNode *b)
{
    return a && b && a->pos == b->pos && a->yesBranch == b->yesBranch && a->parent == b->parent;
}

// Where a new branch of the case whose selector stands at `selector` goes:
// after the last block of its last branch. Nested if-then-else and case
// structures are passed over whole, since their inner blocks carry other
// `cgde` values. -1 when one of them is still open, so that the end of the
// case is unknown.
std::int64_t newBranchIndex(BlockList &list, std::int64_t selector)
{
    const std::int64_t n = count(list);
    for (std::int64_t i = selector + 1; i < n; ++i) {
        const TBlok *x = blockAt(list, i);
        if (!x || x->cgde != selector)
            return i;
        if (x->oblik == oblici::uslov && i != n - 1) {
            i = joinOf(list, i);
            if (i < 0)
                return -1;
        } else if (x->oblik == oblici::cuslov) {
            i = caseEndOf(list, i);
            if (i < 0)
                return -1;
        }
    }
    return n;
}

bool hasLaterCaseEnd(BlockList &list, std::int64_t selector)
{
    for (std::int64_t i = selector + 1; i < count(list); ++i)
        if (is(blockAt(list, i), oblici::krajc))
            return true;
    return false;
}

// A new block's fields before it is made, from the rows of the insertion rule.
struct NewFields {
    std::int64_t hy = 1;
    std::int64_t pos = 1;
    bool yesBranch = false;
    std::int64_t gde = -1;
    std::int64_t cgde = -1;
    std::int64_t chy = 0;
    std::int64_t centre = 0;
    std::int64_t top = 0;
};

// Counts the branch heads of the case whose selector stands at `ref`, up to
// the gap at `gap`; gives the count and the index where the scan stopped.
std::pair<std::int64_t, std::int64_t> countBranchHeads(BlockList &list, std::int64_t ref,
                                                       std::int64_t gap)
{
    std::int64_t heads = 0;
    std::int64_t i = ref + 1;
    for (; i < gap && i < count(list); ++i) {
        const TBlok *x = blockAt(list, i);
        if (!x || x->cgde != ref)
            break;
        std::int64_t skipTo = -1;
        if (x->oblik == oblici::ctelo)
            ++heads;
        else if (x->oblik == oblici::uslov)
            skipTo = joinOf(list, i);
        else if (x->oblik == oblici::cuslov)
            skipTo = caseEndOf(list, i);
        if (skipTo > i && skipTo < gap)
            i = skipTo;
    }
    return {heads, i};
}

NewFields deriveFields(Editor &editor, BlockList &list, const BlockRecord &request,
                       std::int64_t pos, std::int64_t ref)
{
    const TBlok &anchor = *blockAt(list, ref);
    const oblici kind = request.oblik;
    NewFields f;

    f.hy = request.hy;
    f.pos = (anchor.nest ? anchor.nest->pos : 0) + 1;
    f.yesBranch = anchor.nest && anchor.nest->yesBranch;
    if (isLoopHead(anchor.oblik)) {
        f.gde = ref;
    } else if (isLoopEnd(kind)) {
        const TBlok *head = blockAt(list, anchor.gde);
        f.gde = head ? head->gde : -1;
    } else {
        f.gde = anchor.gde;
    }
    f.cgde = anchor.cgde;
    f.chy = anchor.chy;
    f.centre = request.Left;
    f.top = request.Top;

    // A join or a case end continues the sequence of the structure it closes.
    auto copyFrom = [&f](const TBlok &opener) {
        f.pos = (opener.nest ? opener.nest->pos : 0) + 1;
        f.yesBranch = opener.nest && opener.nest->yesBranch;
        f.gde = opener.gde;
        f.cgde = opener.cgde;
        f.chy = opener.chy;
    };

    if (anchor.oblik == oblici::uslov) {
        f.hy = request.hy + 1;
        f.pos = 1;
        f.yesBranch = editor.daChecked;
        f.gde = -1;
        f.cgde = -1;
        f.chy = 0;
        f.centre = request.Left + (editor.daChecked ? branchOffset : -branchOffset);
    } else if (kind == oblici::krajif) {
        if (const TBlok *opener = blockAt(list, findOpener(list, pos, anchor)))
            copyFrom(*opener);
    } else if (kind == oblici::krajc) {
        if (const TBlok *opener = blockAt(list, anchor.cgde); is(opener, oblici::cuslov))
            copyFrom(*opener);
    } else if (kind == oblici::ctelo) {
        const auto [heads, stop] = countBranchHeads(list, ref, pos);
        f.pos = 1;
        f.gde = -1;
        f.cgde = ref;
        f.chy = 1 + heads;
        const TBlok *above = blockAt(list, stop - 1);
        f.top = (above ? above->bottom() : request.Top) + branchHeadGap;
    }
    return f;
}

// The new block at `pos` calls for a full layout when blocks follow it: any
// of them may stand below it or be placed from its bottom (the rest of its
// sequence, the join or end of a structure around it, the sibling after an
// open condition whose branch it lengthened, the former head of a branch
// that a new condition pushed down). A new last block moves nothing, unless
// it follows a case branch head or end, or starts a yes branch after a no
// branch (the block `before` it says so).
bool needsFullLayout(BlockList &list, std::int64_t pos)
{
    if (pos != count(list) - 1)
        return true;
    const TBlok &b = *blockAt(list, pos);
    const TBlok *before = blockAt(list, pos - 1);
    if (!before || !before->nest || !b.nest)
        return false;
    if (sameNode(before->nest, b.nest))
        return true;
    if (before->nest->parent == b.nest->parent && b.nest->yesBranch && !before->nest->yesBranch)
        return true;
    return before->oblik == oblici::krajc || before->oblik == oblici::ctelo;
}

void scrollToShow(Editor &editor, const TBlok &b)
{
    UserInterface &ui = editor.ui;
    const std::int64_t sx = ui.scrollX();
    const std::int64_t sy = ui.scrollY();
    std::int64_t nx = sx;
    std::int64_t ny = sy;
    if (ui.clientHeight() < b.bottom() - sy)
        ny += b.Height + scrollMargin;
    if (ui.clientWidth() < b.right() - sx)
        nx += b.Width + scrollMargin;
    if (nx != sx || ny != sy)
        ui.setScroll(nx, ny);
}

} // namespace

void setRequestText(BlockRecord &request, const BlockText &text)
{
    const std::size_t n = std::min<std::size_t>(text.lines.size(), maxBlockLines);
    request.brred = static_cast<std::int64_t>(n);
    for (std::size_t i = 0; i < n; ++i) {
        request.lines[i] = text.lines[i];
        request.wrapped[i] = i + 1 < n && text.wrapsAfter(i);
    }
}

Refusal insertKind(Editor &editor, BlockList &list, std::int64_t at, oblici kind, const BlockText &text)
{
    TBlok *anchor = blockAt(list, at);
    if (!anchor || !anchor->nest)
        return Refusal::noSelection;
    const std::int64_t n = count(list);

    std::int64_t pos = at + 1;
    // A condition put at the head of a branch pushes the former head to
    // second place.
    TBlok *formerHead = nullptr;
    if (anchor->oblik == oblici::uslov && editor.daChecked) {
        TBlok *first = blockAt(list, at + 1);
        if (kind == oblici::uslov && first && first->nest && first->nest->yesBranch
            && first->nest->parent == anchor->nest)
            formerHead = first;
    } else if (anchor->oblik == oblici::uslov) {
        const std::int64_t branchesEnd =
            std::clamp<std::int64_t>(subtreeEnd(list, anchor->nest, anchor->hy, at), at + 1, n);
        pos = branchesEnd;
        for (std::int64_t e = branchesEnd - 1; e > at; --e) {
            TBlok *x = blockAt(list, e);
            if (x && opensNoBranchOf(*x, anchor->nest)) {
                pos = e;
                if (kind == oblici::uslov)
                    formerHead = x;
                break;
            }
        }
    } else if (anchor->oblik == oblici::cuslov) {
        pos = newBranchIndex(list, at);
        if (pos < 0)
            return Refusal::caseStillOpen;
    } else if (anchor->oblik == oblici::ctelo && kind == oblici::uslov
               && is(blockAt(list, at + 1), oblici::ctelo)) {
        return Refusal::ifInEmptyBranch;
    }

    if (formerHead)
        formerHead->nest->pos = 2;
    if (anchor->oblik == oblici::cuslov && hasLaterCaseEnd(list, at))
        editor.connectors.insert(editor.connectors.end(), caseBranchSegments, Segment{});

    openGap(list, pos);
    BlockRecord request =
        makeInsertRequest(kind, anchor->nest, anchor->centerX(), anchor->bottom(), anchor->hy);
    setRequestText(request, text);
    return createBlock(editor, list, request, pos, at) ? Refusal::none : Refusal::damaged;
}

bool createBlock(Editor &editor, BlockList &list, const BlockRecord &request, std::int64_t pos,
                 std::int64_t ref)
{
    if (pos <= 0 || pos >= count(list) || list[static_cast<std::size_t>(pos)])
        return false;
    TBlok *anchor = ref < pos ? blockAt(list, ref) : nullptr;
    if (!anchor) {
        closeGap(list, pos);
        return false;
    }

    // The gap moved every block after it one place on, selectors included:
    // keep the case indexes naming the same selector, as `gde` already does.
    for (std::int64_t i = pos + 1; i < count(list); ++i) {
        TBlok *x = blockAt(list, i);
        if (x && x->cgde >= pos)
            ++x->cgde;
    }

    const oblici kind = request.oblik;
    const NewFields f = deriveFields(editor, list, request, pos, ref);

    NestNode *parent = nullptr;
    if (f.hy != 1 && request.node)
        parent = request.node->kind == oblici::uslov ? request.node : request.node->parent;

    std::unique_ptr<TBlok> made = editor.newBlock();
    TBlok &b = *made;
    b.hy = f.hy;
    b.nest = pushNestNode(editor.nodes, parent, f.pos, kind, f.yesBranch);
    b.oblik = kind;
    b.Top = f.top;

    // Measured in the font the block is born with, before it gets Arial.
    const std::int64_t lines = carriesText(kind) ? std::clamp<std::int64_t>(request.brred, 0, maxBlockLines) : 0;
    BlockText text;
    text.lines.assign(request.lines.begin(), request.lines.begin() + lines);
    text.wrapped.assign(request.wrapped.begin(), request.wrapped.begin() + lines);
    b.Width = setBlockText(b, text, editor.ui);

    b.Left = f.centre - b.Width / 2;
    b.gde = f.gde;
    b.pomak = 0;
    b.prip = anchor->prip;
    b.endp = anchor->endp;
    b.font = BlockFont::arial;
    b.chy = f.chy;
    b.cgde = f.cgde;

    anchor->selektovan = false;
    b.selektovan = true;
    updateBlockHeight(b);
    if (kind != oblici::krajp)
        attachBlockMenu(b);
    editor.modified = true;
    b.editOnDoubleClick = carriesText(kind);
    b.draggable = false;

    list[static_cast<std::size_t>(pos)] = std::move(made);
    placeConnectors(editor, list, pos);

    editor.setSelection(editor.indexOfDiagram(&list), pos);

    if (needsFullLayout(list, pos)) {
        placeBlocks(editor, list);
        placeConnectors(editor);
    }

    scrollToShow(editor, b);
    return true;
}

Refusal endProgramCommand(Editor &editor, BlockList &list, std::int64_t at)
{
    const Refusal why = insertKind(editor, list, at, oblici::krajp);
    if (why != Refusal::none)
        return why;
    for (auto &b : list)
        b->endp = true;
    return Refusal::none;
}

} // namespace tok
