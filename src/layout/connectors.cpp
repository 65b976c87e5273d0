#include "layout/connectors.h"

#include "model/structure.h"

#include <algorithm>
#include <array>

namespace tok {
namespace {

void connectCondition(Editor &editor, bool create, BlockList &L, std::int64_t i, TBlok &E)
{
    const TBlok *B = blockAt(L, i + 1);
    if (!B || !B->nest)
        return;
    std::int64_t xYes = 0, xNo = 0;
    if (B->nest->yesBranch && B->nest->parent == E.nest) {
        xYes = B->centerX();
        xNo = xYes;
        // The no branch lies inside the structure: the scan ends at the join
        // (the first block back at the condition's depth).
        for (std::int64_t k = i + 1; k < count(L); ++k) {
            const TBlok *F = blockAt(L, k);
            if (!F || F->hy <= E.hy)
                break;
            if (opensNoBranchOf(*F, E.nest)) {
                xNo = F->centerX();
                break;
            }
        }
    } else if (!B->nest->yesBranch && B->nest->parent == E.nest) {
        xNo = B->centerX();
        xYes = xNo;
    } else {
        return;
    }
    const std::int64_t y0 = E.Top + 5 + E.Height / 2;
    const std::int64_t h = E.Height / 2;
    const std::int64_t r = E.right();
    placeSegment(editor, create, r, y0, xYes - r, 1);
    placeSegment(editor, create, xYes, y0, 1, h);
    placeSegment(editor, create, xNo, y0, E.Left - xNo, 1);
    placeSegment(editor, create, xNo, y0, 1, h);
}

void connectJoin(Editor &editor, bool create, BlockList &L, std::int64_t i, TBlok &E)
{
    const TBlok *P = blockAt(L, i - 1);
    if (!P || !E.nest)
        return;
    const std::int64_t xNo = P->centerX();
    const std::int64_t yNo = P->bottom();
    const TBlok *Y = nullptr;
    for (std::int64_t k = i - 1; k >= 1; --k) {
        const TBlok *F = blockAt(L, k);
        if (F && opensNoBranch(*F) && nthParent(F->nest, 2) == E.nest->parent) {
            Y = blockAt(L, k - 1);
            break;
        }
    }
    if (!Y)
        return; // no no branch (malformed): the join gets no lines
    const std::int64_t xYes = Y->centerX();
    const std::int64_t yYes = Y->bottom();
    const std::int64_t yj = E.Top + 10;
    const std::int64_t r = E.right();
    placeSegment(editor, create, xNo, yj, E.Left - xNo, 1);
    placeSegment(editor, create, xNo, yNo, 1, yj - yNo);
    placeSegment(editor, create, r, yj, xYes - r, 1);
    placeSegment(editor, create, xYes, yYes, 1, yj - yYes);
}

struct EndRule {
    oblici head;
    bool leftRail, rightRail;
};

EndRule endRule(oblici end)
{
    const bool left = end != oblici::krajda;
    const bool right = end == oblici::krajw || end == oblici::krajda;
    return {headKindOf(end), left, right};
}

// The same-level set of the rails table: ends and selectors met at the end's
// own depth that push the rails 10 pixels out.
bool inSameLevelSet(oblici end, oblici k)
{
    switch (end) {
    case oblici::krajw:
        return k == oblici::krajr || k == oblici::krajf || k == oblici::krajda || k == oblici::cuslov;
    case oblici::krajr:
        return k == oblici::wpetlja || k == oblici::fpetlja || k == oblici::cuslov;
    case oblici::krajf:
        return k == oblici::wpetlja || k == oblici::rpetlja || k == oblici::cuslov;
    default:
        return k == oblici::wpetlja || k == oblici::rpetlja || k == oblici::fpetlja || k == oblici::cuslov;
    }
}

// The deeper rule: heads inside an if-then-else of the body.
bool matchesDeeperRule(oblici end, const TBlok &F)
{
    const oblici k = F.oblik;
    const bool noBranch = F.nest && !F.nest->yesBranch;
    switch (end) {
    case oblici::krajr:
        return k == oblici::rpetlja
            || ((k == oblici::wpetlja || k == oblici::fpetlja || k == oblici::cuslov) && noBranch);
    case oblici::krajf:
        return k == oblici::fpetlja
            || ((k == oblici::wpetlja || k == oblici::rpetlja || k == oblici::cuslov) && noBranch);
    default: // krajw, krajda
        return isLoopHead(k) || k == oblici::cuslov;
    }
}

void connectLoopEnd(Editor &editor, bool create, BlockList &L, std::int64_t i, TBlok &E)
{
    const TBlok *P = blockAt(L, i - 1);
    if (!P)
        return;
    const EndRule rule = endRule(E.oblik);
    const std::int64_t g = loopHeadOf(L, i);
    const TBlok *H = blockAt(L, g);
    if (!H)
        return;

    std::int64_t cnt = 0, pending = 0, extra = 0;
    std::int64_t minLeft = E.Left, maxRight = E.right();
    auto widen = [&](const TBlok &F) {
        if (rule.leftRail)
            minLeft = std::min(minLeft, F.Left);
        if (rule.rightRail)
            maxRight = std::max(maxRight, F.right());
    };
    bool found = false;
    std::int64_t headY = 0;
    for (std::int64_t k = i - 1; k >= 1; --k) {
        const TBlok *F = blockAt(L, k);
        if (!F)
            continue;
        if (F->hy < E.hy)
            break;
        if (F->hy == E.hy) {
            if (F->oblik == E.oblik) {
                ++cnt;
                ++pending;
            } else if (inSameLevelSet(E.oblik, F->oblik)) {
                ++cnt;
                widen(*F);
            } else if (F->oblik == rule.head) {
                widen(*F);
                if (pending < 1 && k == g) {
                    headY = E.oblik == oblici::krajr ? F->bottom() : F->middleY();
                    found = true;
                    break;
                }
                --pending;
            } else {
                widen(*F);
            }
        } else {
            if (matchesDeeperRule(E.oblik, *F))
                extra += 10;
            widen(*F);
        }
    }
    if (!found)
        return; // the head was not met (malformed): no rails

    const std::int64_t leftRail = minLeft - 10 * cnt - extra;
    const std::int64_t rightRail = maxRight + 10 * cnt + extra;
    const std::int64_t eb = E.bottom(), em = E.middleY(), rE = E.right(), rH = H->right();
    const std::int64_t yh = headY;
    switch (E.oblik) {
    case oblici::krajw:
        placeSegment(editor, create, leftRail - 1, eb - 20, E.Left - leftRail + 1, 1);
        placeSegment(editor, create, leftRail - 1, yh + 5, 1, eb - yh - 25);
        placeSegment(editor, create, leftRail - 1, yh + 5, H->Left - leftRail + 1, 1);
        placeSegment(editor, create, rH, yh + 5, rightRail - rH, 1);
        placeSegment(editor, create, rightRail, yh + 5, 1, eb - yh - 15);
        placeSegment(editor, create, rE, eb - 10, rightRail - rE, 1);
        break;
    case oblici::krajr:
        placeSegment(editor, create, leftRail - 1, em + 5, E.Left - leftRail + 1, 1);
        placeSegment(editor, create, leftRail - 1, yh - 5, 1, em - yh + 10);
        placeSegment(editor, create, leftRail - 1, yh - 5, H->Left - leftRail + 1, 1);
        break;
    case oblici::krajf:
        placeSegment(editor, create, leftRail - 1, eb - 5, E.Left - leftRail + 1, 1);
        placeSegment(editor, create, leftRail - 1, yh + 5, 1, eb - yh - 10);
        placeSegment(editor, create, leftRail - 1, yh + 5, H->Left - leftRail, 1);
        break;
    default: // krajda
        placeSegment(editor, create, rE, eb - 5, rightRail - rE, 1);
        placeSegment(editor, create, rightRail + 1, yh + 5, 1, eb - yh - 10);
        placeSegment(editor, create, rH, yh + 5, rightRail - rH, 1);
        break;
    }
}

void connectCaseEnd(Editor &editor, bool create, BlockList &L, std::int64_t i, TBlok &E)
{
    const TBlok *P = blockAt(L, i - 1);
    if (!P)
        return;
    // branchTops[1] is the lowest branch head met; index 0 is unused, so branch m sits at index m.
    std::array<std::int64_t, maxCaseBranches + 1> branchTops{};
    bool first = true;
    std::int64_t n = 0, cnt = 0, pending = 0, extra = 0;
    std::int64_t minLeft = E.Left, maxRight = E.right();
    auto widen = [&](const TBlok &F) {
        if (n > 0 && F.Left < minLeft)
            minLeft = F.Left;
        if (first && F.right() > maxRight)
            maxRight = F.right();
    };
    bool found = false;
    std::int64_t headY = 0;
    // A cgde before the list (malformed) is read as the first block.
    const std::int64_t low = std::max<std::int64_t>(P->cgde, 0);
    for (std::int64_t k = i - 1; k >= low; --k) {
        const TBlok *F = blockAt(L, k);
        if (!F)
            continue;
        if (F->chy == 1)
            first = false;
        if (F->hy < E.hy)
            break;
        if (F->hy == E.hy) {
            switch (F->oblik) {
            case oblici::krajc:
                ++cnt;
                ++pending;
                break;
            case oblici::krajr: case oblici::krajf: case oblici::krajda: case oblici::krajw:
                ++cnt;
                break;
            case oblici::cuslov:
                if (pending == 0) {
                    minLeft = std::min(minLeft, F->Left);
                    headY = F->middleY();
                    found = true;
                } else {
                    --pending;
                }
                break;
            default:
                widen(*F);
                break;
            }
            if (found)
                break;
        } else {
            if (isLoopHead(F->oblik) || F->oblik == oblici::cuslov)
                extra += 10;
            widen(*F);
        }
        if (F->oblik == oblici::ctelo && F->hy == E.hy && pending == 0) {
            // Branches beyond the 50 lowest get no lines of their own; the
            // left rail still runs past them up to the selector.
            ++n;
            if (n <= maxCaseBranches)
                branchTops[static_cast<std::size_t>(n)] = F->Top;
        }
    }
    n = std::min<std::int64_t>(n, maxCaseBranches);
    const TBlok *S = blockAt(L, P->cgde);
    // Without its selector or any branch head (malformed) the case end gets no lines.
    if (!found || n == 0 || !S)
        return;

    const std::int64_t leftRail = minLeft - 10 * cnt - extra;
    const std::int64_t rightRail = maxRight + 10 * cnt + extra;
    const std::int64_t cx = E.centerX();
    const std::int64_t eb = E.bottom();
    auto top = [&](std::int64_t m) { return branchTops[static_cast<std::size_t>(m)]; };
    for (std::int64_t m = 1; m <= n; ++m) {
        placeSegment(editor, create, leftRail, top(m) - 1, cx - leftRail + 1, 1);
        if (m != n) {
            placeSegment(editor, create, cx, top(m) - 5, rightRail - cx, 1);
            placeSegment(editor, create, cx, top(m) - 10, 1, 5);
        }
    }
    placeSegment(editor, create, leftRail - 1, headY + 5, 1, top(1) - headY - 5);
    if (n != 1)
        placeSegment(editor, create, rightRail + 1, top(n - 1) - 5, 1, eb - top(n - 1) + 5);
    placeSegment(editor, create, leftRail - 1, headY + 5, S->Left - leftRail, 1);
    placeSegment(editor, create, E.right(), eb - 1, rightRail - E.right(), 1);
}

} // namespace

void placeSegment(Editor &editor, bool create, std::int64_t left, std::int64_t top,
                  std::int64_t width, std::int64_t height)
{
    const Segment s{left, top, width, height};
    const auto at = static_cast<std::size_t>(editor.segmentCounter);
    if (!create && editor.segmentCounter >= 0 && at < editor.connectors.size())
        editor.connectors[at] = s;
    else
        editor.connectors.push_back(s); // new, or a full pass whose pool ran short
    editor.segmentCounter = editor.segmentCounter + 1;
}

void connectBlock(Editor &editor, bool create, std::int64_t index)
{
    if (!editor.currentDiagram)
        return;
    BlockList &L = *editor.currentDiagram;
    TBlok *E = blockAt(L, index);
    if (!E)
        return;
    editor.currentBlock = E;
    switch (E->oblik) {
    case oblici::uslov: connectCondition(editor, create, L, index, *E); break;
    case oblici::krajif: connectJoin(editor, create, L, index, *E); break;
    case oblici::krajw:
    case oblici::krajr:
    case oblici::krajf:
    case oblici::krajda: connectLoopEnd(editor, create, L, index, *E); break;
    case oblici::krajc: connectCaseEnd(editor, create, L, index, *E); break;
    default: break;
    }
    E->refy = E->bottom();
}

void placeConnectors(Editor &editor, bool incremental, std::int64_t index)
{
    editor.segmentCounter = 0;
    if (incremental) {
        if (!editor.currentDiagram)
            return;
        BlockList &L = *editor.currentDiagram;
        const TBlok *B = blockAt(L, index);
        if (!B || !B->nest)
            return;
        if (B->nest->pos == 1 && !B->nest->yesBranch) {
            std::int64_t j = std::min(index, count(L)) - 1;
            while (j >= 1) {
                const TBlok *X = blockAt(L, j);
                if (X && X->nest == B->nest->parent)
                    break;
                --j;
            }
            index = j >= 1 ? j : 0;
        } else if (B->nest->pos == 1 && B->nest->yesBranch) {
            index = index - 1;
        }
        connectBlock(editor, true, index);
        return;
    }
    for (auto &list : editor.diagrams) {
        editor.currentDiagram = list.get();
        for (std::int64_t i = 1; i < count(*list); ++i)
            connectBlock(editor, false, i);
    }
    const auto used = static_cast<std::size_t>(std::max<std::int64_t>(editor.segmentCounter, 0));
    if (editor.connectors.size() > used)
        editor.connectors.resize(used);
}

} // namespace tok
