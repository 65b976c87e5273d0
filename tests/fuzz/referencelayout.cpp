// The layout as the plain scans of its rules, kept as it was before the
// passes got their indexes: every fast pass must give exactly what these give.
#include "fuzz/referencelayout.h"

#include "model/diagramstore.h"
#include "model/structure.h"

#include <algorithm>
#include <array>

namespace tok::reference {
namespace {

// Lays out each diagram in two stages that must run in order: placeBlocks settles tops, sequence
// positions and case bookkeeping from the top of the list down, and the connector passes then scan
// backwards from joins and ends to draw lines from those settled values. The stages share the
// blocks with their nest nodes, while the lines go to the editor's connectors at the place
// segmentCounter names. A full pass reuses that pool from its start, and an incremental pass
// appends. Pools are compared as ordered vectors, so the sequence of segment calls is part of the
// result. The constant bounds both the stored branch heads and the loop that reads them.
constexpr int maxCaseBranches = 50;

void segment(Editor &editor, bool create, std::int64_t left, std::int64_t top,
             std::int64_t width, std::int64_t height);


// Draws the two arms of a condition, each a horizontal line out to the centre of a branch's first
// block and a vertical one down. It relies on the block right after the condition: if that block's
// parent is not this condition's node, nothing is drawn.
void connectCondition(Editor &editor, bool create, BlockList &L, std::int64_t i, TBlok &E)
{
    const TBlok *B = blockAt(L, i + 1);
    if (!B || !B->nest)
        return;
    std::int64_t xYes = 0, xNo = 0;
    if (B->nest->yesBranch && B->nest->parent == E.nest) {
        xYes = B->centerX();
        // Until a no branch turns up, both arms share the yes centre, so a condition whose no
        // branch is missing still gets four segments.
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
    // With Top 100 and Height 40, the arms leave at y 125 and the vertical lines are 20 long,
    // ending at 145, five pixels below Top + Height.
    const std::int64_t y0 = E.Top + 5 + E.Height / 2;
    const std::int64_t h = E.Height / 2;
    const std::int64_t r = E.right();
    segment(editor, create, r, y0, xYes - r, 1);
    segment(editor, create, xYes, y0, 1, h);
    segment(editor, create, xNo, y0, E.Left - xNo, 1);
    segment(editor, create, xNo, y0, 1, h);
}

// Draws the lines that bring both branches into the join. The block just before the join ends the
// no branch, and the block just before the first no-branch block ends the yes branch. Both bottoms
// must already be settled by placeBlocks.
void connectJoin(Editor &editor, bool create, BlockList &L, std::int64_t i, TBlok &E)
{
    const TBlok *P = blockAt(L, i - 1);
    if (!P || !E.nest)
        return;
    const std::int64_t xNo = P->centerX();
    const std::int64_t yNo = P->bottom();
    const TBlok *Y = nullptr;
    // The join's node has the same parent as its condition, so the first block of the matching no
    // branch has that parent two steps up. Going backwards takes the nearest match, which keeps an
    // earlier condition at the same level from being picked.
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
    segment(editor, create, xNo, yj, E.Left - xNo, 1);
    segment(editor, create, xNo, yNo, 1, yj - yNo);
    segment(editor, create, r, yj, xYes - r, 1);
    segment(editor, create, xYes, yYes, 1, yj - yYes);
}

// What a loop end needs to draw its rails: the kind of head that closes the scan, and the sides on
// which passed blocks may push a rail outwards.
struct EndRule {
    oblici head;
    bool leftRail, rightRail;
};

EndRule endRule(oblici end)
{
    // krajw gets both rails, krajr and krajf only the left one, krajda only the right one.
    const bool left = end != oblici::krajda;
    const bool right = end == oblici::krajw || end == oblici::krajda;
    return {headKindOf(end), left, right};
}

// The same-level set of the rails table: ends and selectors met at the end's
// own depth that push the rails 10 pixels out.
bool inSameLevelSet(oblici end, oblici k)
{
    // An end of the same kind as the loop's own is absent here because connectLoopEnd tests for it
    // first and counts it itself. For krajw the listed loops are counted at their ends, for the
    // others at their heads, so a listed loop adds to the count once.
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
    // A block without a nest node counts as not being in a no branch, so only the kinds that need
    // no branch test can match for it.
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

// Draws the rails between a loop end and its head. One backward scan collects the outermost edges
// of the body and the number of nested structures, and the rails are then placed outside both.
// Nothing is drawn unless the scan itself reaches the head that loopHeadOf named.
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

    // cnt counts same-level structures to clear, at 10 pixels each. pending counts ends of the
    // loop's own kind whose heads have not been met yet. extra is already in pixels and comes from
    // deeper blocks.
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
        // A shallower block means the scan has left the level the loop stands on, so its head can
        // no longer follow.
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
                // Both tests are needed: no nested loop of this kind may still be open, and the
                // index must be the one loopHeadOf gave. With one nested krajw, pending goes to 1
                // at its end and back to 0 at its head, so the next wpetlja can be the match. The
                // head has already widened the rails at this point.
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

    // With minLeft 100, maxRight 300, cnt 1 and extra 10, the rails stand at 80 and 320.
    const std::int64_t leftRail = minLeft - 10 * cnt - extra;
    const std::int64_t rightRail = maxRight + 10 * cnt + extra;
    const std::int64_t eb = E.bottom(), em = E.middleY(), rE = E.right(), rH = H->right();
    const std::int64_t yh = headY;
    // Each vertical line spans exactly from the line at the head to the line at the end: for krajw
    // the left one starts at yh + 5 and is eb - yh - 25 long, so it stops at eb - 20, where the
    // end's line lies. A change to one offset has to be carried into the matching length.
    switch (E.oblik) {
    case oblici::krajw:
        segment(editor, create, leftRail - 1, eb - 20, E.Left - leftRail + 1, 1);
        segment(editor, create, leftRail - 1, yh + 5, 1, eb - yh - 25);
        segment(editor, create, leftRail - 1, yh + 5, H->Left - leftRail + 1, 1);
        segment(editor, create, rH, yh + 5, rightRail - rH, 1);
        segment(editor, create, rightRail, yh + 5, 1, eb - yh - 15);
        segment(editor, create, rE, eb - 10, rightRail - rE, 1);
        break;
    case oblici::krajr:
        segment(editor, create, leftRail - 1, em + 5, E.Left - leftRail + 1, 1);
        segment(editor, create, leftRail - 1, yh - 5, 1, em - yh + 10);
        segment(editor, create, leftRail - 1, yh - 5, H->Left - leftRail + 1, 1);
        break;
    case oblici::krajf:
        segment(editor, create, leftRail - 1, eb - 5, E.Left - leftRail + 1, 1);
        segment(editor, create, leftRail - 1, yh + 5, 1, eb - yh - 10);
        segment(editor, create, leftRail - 1, yh + 5, H->Left - leftRail, 1);
        break;
    default: // krajda
        segment(editor, create, rE, eb - 5, rightRail - rE, 1);
        segment(editor, create, rightRail + 1, yh + 5, 1, eb - yh - 10);
        segment(editor, create, rH, yh + 5, rightRail - rH, 1);
        break;
    }
}

// Draws the lines of a whole case from its end: the left rail leads from the selector to the
// branch heads, the right rail collects the branch exits. The selector's index is read from the
// block before the end, because placeBlocks gives the end the selector's own cgde, which belongs
// to an enclosing case. placeBlocks must therefore have run first.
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
    // The two sides widen over different blocks. The left edge ignores everything up to and
    // including the lowest branch head, as n is still 0 there; the right edge stops growing once a
    // block with chy 1 is met.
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
        // Tested before the depth checks, so a deeper block with chy 1 also ends the widening to
        // the right.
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
                // A selector met while a nested case is open closes that case; only one met with
                // pending at 0 is this end's own. Its left edge then counts, but not its right.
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
        // The pending test keeps the branch heads of a nested case at the same depth out of this
        // case's list. Branches are numbered from the bottom up, so the topmost one gets the
        // highest number.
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
        segment(editor, create, leftRail, top(m) - 1, cx - leftRail + 1, 1);
        // The line above branch m carries the exit of branch m + 1 to the right rail. With three
        // branches, the exits of 3 and 2 run above 2 and 1, and the lowest branch needs none
        // because it runs straight into the end.
        if (m != n) {
            segment(editor, create, cx, top(m) - 5, rightRail - cx, 1);
            segment(editor, create, cx, top(m) - 10, 1, 5);
        }
    }
    segment(editor, create, leftRail - 1, headY + 5, 1, top(1) - headY - 5);
    // The right rail starts at the highest exit line, the one above branch n - 1, and runs down to
    // the end's bottom. A single branch has no such line and so no rail.
    if (n != 1)
        segment(editor, create, rightRail + 1, top(n - 1) - 5, 1, eb - top(n - 1) + 5);
    segment(editor, create, leftRail - 1, headY + 5, S->Left - leftRail, 1);
    segment(editor, create, E.right(), eb - 1, rightRail - E.right(), 1);
}

// Writes the next segment of the pass. With create false it overwrites the pool entry at the
// counter and appends only past the pool's end; with create true it appends whatever the counter
// says. The counter moves on either way.
void segment(Editor &editor, bool create, std::int64_t left, std::int64_t top,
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

// Draws the lines that belong to one block, chosen by its kind. Kinds without lines of their own
// only get refy brought back to their bottom.
void block(Editor &editor, BlockList &L, bool create, std::int64_t index)
{
    TBlok *E = blockAt(L, index);
    if (!E)
        return;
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

// Redraws after a change at one block, appending to the pool. The first block of a branch decides
// where the arms of its condition end, so for such a block the condition is redrawn in its place.
void changed(Editor &editor, BlockList &L, std::int64_t index)
{
    editor.segmentCounter = 0;
    const TBlok *B = blockAt(L, index);
    if (!B || !B->nest)
        return;
    if (B->nest->pos == 1 && !B->nest->yesBranch) {
        // The condition may lie far above, past the whole yes branch, so it is found by its node
        // being this block's parent. If there is none, index 0 is used.
        std::int64_t j = std::min(index, count(L)) - 1;
        while (j >= 1) {
            const TBlok *X = blockAt(L, j);
            if (X && X->nest == B->nest->parent)
                break;
            --j;
        }
        index = j >= 1 ? j : 0;
    } else if (B->nest->pos == 1 && B->nest->yesBranch) {
        // A yes branch starts right after its condition, so no search is needed.
        index = index - 1;
    }
    block(editor, L, true, index);
}

// The first block of the no branch of the condition that owns `join`: two
// steps below the join's parent. Searches k = from .. 1; -1 if none.
std::int64_t firstNoBranchBlock(BlockList &L, std::int64_t from, const NestNode *joinParent)
{
    // Stopping at 1 guarantees that a hit has a block before it, which placeBlocks reads as the
    // end of the yes branch.
    for (std::int64_t k = std::min(from, count(L) - 1); k >= 1; --k) {
        const TBlok *F = blockAt(L, k);
        if (F && opensNoBranch(*F) && nthParent(F->nest, 2) == joinParent)
            return k;
    }
    return -1;
}

} // namespace

// Places the blocks in one pass from top to bottom, where y is the next free height and t the
// position within the current sequence. Each step reads what the step before settled in the
// previous block, so the order cannot change. Block 0 only supplies the starting height.
void placeBlocks(BlockList &L)
{
    const std::int64_t n = count(L);
    TBlok *first = blockAt(L, 0);
    if (!first)
        return;
    std::int64_t y = first->bottom();
    std::int64_t t = 1;

    for (std::int64_t i = 1; i < n; ++i) {
        TBlok *B = blockAt(L, i);
        TBlok *P = blockAt(L, i - 1);
        // Only a list in the middle of an insertion holds an empty entry.
        if (!B || !P || !B->nest || !P->nest)
            continue;
        NestNode *bn = B->nest;
        NestNode *pn = P->nest;

        // a. Case bookkeeping.
        if (opensNoBranch(*B)) {
            // The previous block here is the end of the yes branch, whose case data must not leak
            // into the no branch, so this test comes before those that inherit.
            B->cgde = -1;
            B->chy = 0;
        } else if (P->oblik == oblici::cuslov) {
            B->cgde = i - 1;
            B->chy = 1;
        } else if (P->oblik == oblici::ctelo) {
            B->cgde = P->cgde;
            B->chy = P->chy;
        } else if (B->oblik != oblici::ctelo && B->hy == P->hy) {
            // A ctelo is kept out of this case because it settles its own branch number further
            // down.
            B->cgde = P->cgde;
            B->chy = P->chy;
        }

        // b. Sequence position.
        if (pn->pos == 1 && bn->yesBranch == pn->yesBranch && bn->parent == pn->parent) {
            t = 2;
            bn->pos = 2;
            // The first block of a diagram never moves, whatever a file says.
            if (B->pomak != P->pomak && i - 1 != 0) {
                // The first block of a sequence takes over the second one's pomak and shifts by
                // it: with pomak 30 and Left 100 it moves to 130. As the two values are equal
                // afterwards, another pass does not shift it again.
                P->pomak = B->pomak;
                P->Left = P->Left + B->pomak;
            }
        } else if (bn->pos == 1 && B->oblik != oblici::ctelo) {
            t = 1;
            if (!bn->yesBranch) {
                // y stands at the bottom of the yes branch here; going back to the condition's
                // bottom lets both branches start at the same height.
                if (TBlok *cond = blockAt(L, findOpener(L, i, *B)))
                    y = cond->bottom();
            }
        } else {
            t = t + 1;
        }

        // c. Vertical position.
        switch (B->oblik) {
        case oblici::krajif: {
            // The search needs the join's own parent, so it must come before that node is
            // rewritten below.
            const std::int64_t k = firstNoBranchBlock(L, i - 1, bn->parent);
            if (k < 1) {
                // No no branch found (malformed): placed like a plain block.
                B->Top = y;
                break;
            }
            // If the yes branch is empty, the block before the no branch is the condition itself,
            // and its bottom counts as the branch's end.
            const std::int64_t yYes = blockAt(L, k - 1)->bottom();
            if (TBlok *S = blockAt(L, findOpener(L, i, *blockAt(L, k))); S && S->nest) {
                // The join returns to the level of its condition: it takes over its case data,
                // branch and parent, and t resumes after the condition instead of continuing the
                // count of the no branch.
                B->gde = S->gde;
                B->cgde = S->cgde;
                B->chy = S->chy;
                bn->yesBranch = S->nest->yesBranch;
                bn->parent = S->nest->parent;
                t = S->nest->pos + 1;
            }
            // The join goes below the longer branch: with ends at 180 and 240 its Top is 240.
            const std::int64_t yNo = P->bottom();
            B->Top = yNo > yYes ? yNo : yYes;
            break;
        }
        case oblici::krajw:
        case oblici::krajr:
        case oblici::krajf:
        case oblici::krajda:
            if (const TBlok *head = blockAt(L, loopHeadOf(L, i)))
                B->gde = head->gde;
            B->Top = y;
            break;
        // A branch head whose number equals that of the block before it starts the next branch:
        // after a block with chy 1, a stored 1 becomes 2. A stored 2 differs already and stays, so
        // repeated passes do not count it up.
        case oblici::ctelo: {
            // The first branch follows its selector, whose own chy is that of
            // an enclosing case branch: it stays branch 1.
            if (B->chy == P->chy && P->oblik != oblici::cuslov)
                B->chy = B->chy + 1;
            // Moves cgde by one place when the selector stands just beside the index it names:
            // with cgde 5 and the selector at 4 it becomes 4.
            const TBlok *before = blockAt(L, B->cgde - 1);
            const TBlok *after = blockAt(L, B->cgde + 1);
            if (before && before->oblik == oblici::cuslov)
                B->cgde = B->cgde - 1;
            else if (after && after->oblik == oblici::cuslov)
                B->cgde = B->cgde + 1;
            // The 10 pixels leave room for the exit line that connectCaseEnd draws between this
            // head and the branch above it.
            B->Top = y + 10;
            break;
        }
        case oblici::krajc: {
            const TBlok *S = P->cgde != -1 ? blockAt(L, P->cgde)
                                           : blockAt(L, findOpener(L, i, *P));
            if (S && S->nest) {
                // Taking the selector's own case data, not its index, puts the blocks after the
                // case back into the enclosing case, if there is one.
                B->cgde = S->cgde;
                B->chy = S->chy;
                B->gde = S->gde;
                t = S->nest->pos + 1;
                bn->yesBranch = S->nest->yesBranch;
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
}


// Redraws the lines of all diagrams into the one shared pool, overwriting from its start. The
// counter runs on from one diagram to the next.
void placeConnectors(Editor &editor)
{
    editor.segmentCounter = 0;
    for (auto &list : editor.diagrams)
        for (std::int64_t i = 1; i < count(*list); ++i)
            block(editor, *list, false, i);
    // What lies past the last segment written is left from an earlier, longer pass: with 12 in the
    // pool and 8 used, the last 4 go.
    const auto used = static_cast<std::size_t>(std::max<std::int64_t>(editor.segmentCounter, 0));
    if (editor.connectors.size() > used)
        editor.connectors.resize(used);
}

// Unlike the full pass, this leaves the existing segments in place and trims nothing.
void placeConnectors(Editor &editor, BlockList &list, std::int64_t index) { changed(editor, list, index); }

} // namespace tok::reference
