#include "layout/connectors.h"

#include "layout/listindex.h"
#include "model/structure.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace tok {
namespace {

constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();

// The kinds the scans of loop and case ends count, each in a slot of its own;
// the four loop ends come first.
constexpr int countedKinds = 10;
int slotOf(oblici k)
{
    switch (k) {
    case oblici::krajw: return 0;
    case oblici::krajr: return 1;
    case oblici::krajf: return 2;
    case oblici::krajda: return 3;
    case oblici::krajc: return 4;
    case oblici::wpetlja: return 5;
    case oblici::rpetlja: return 6;
    case oblici::fpetlja: return 7;
    case oblici::dauslov: return 8;
    case oblici::cuslov: return 9;
    default: return -1;
    }
}

// What the backward scan of an end reads from a run of blocks, added up
// relative to `depth`, the hy of the end whose scan walked the run: counts
// by kind, extents, and what a case end's scan would make of the run. An
// enclosing end's scan that meets the inner end takes the inner run's sum
// instead of walking the run again, so that nested structures cost one walk
// in all. Every block of a run lies at `depth` or deeper.
struct RunSummary {
    std::int64_t depth = 0;
    std::int64_t first = 0; // the run is first .. (the end's index) - 1

    using Counts = std::array<std::int32_t, countedKinds>;
    Counts level{}, levelNo{}, deeper{}, deeperNo{}; // "No": in a "Ne" branch

    // Extents by class of block: a loop end at `depth` (by slot 0..3), a case
    // end or a selector at `depth`, and every other block. The scans widen
    // by all but some classes.
    static constexpr int caseEndClass = 4, selectorClass = 5, otherClass = 6, classes = 7;
    std::array<std::int64_t, classes> minLeft, maxRight;
    // A case end's right rail widens only by blocks met before the first
    // block of a first branch (chy 1): all of them, and the others.
    std::int64_t maxRightBeforeFirst = lowest, otherMaxRightBeforeFirst = lowest;
    bool meetsFirstBranch = false;
    // Case ends less selectors met at `depth`, and the lowest it stood at a
    // selector (before taking it) or at a branch head.
    std::int64_t balance = 0, lowestBalance = highest;

    RunSummary(std::int64_t depth, std::int64_t first) : depth(depth), first(first)
    {
        minLeft.fill(highest);
        maxRight.fill(lowest);
    }

    // The next block the scan meets.
    void add(const TBlok &F)
    {
        const bool atDepth = F.hy == depth;
        const int slot = slotOf(F.oblik);
        int cls = otherClass;
        if (slot >= 0) {
            ++(atDepth ? level : deeper)[static_cast<std::size_t>(slot)];
            if (F.nest && !F.nest->yesBranch)
                ++(atDepth ? levelNo : deeperNo)[static_cast<std::size_t>(slot)];
            if (atDepth && slot < 4)
                cls = slot;
            else if (atDepth && F.oblik == oblici::krajc)
                cls = caseEndClass;
            else if (atDepth && F.oblik == oblici::cuslov)
                cls = selectorClass;
        }
        const auto c = static_cast<std::size_t>(cls);
        minLeft[c] = std::min(minLeft[c], F.Left);
        maxRight[c] = std::max(maxRight[c], F.right());
        if (F.chy == 1)
            meetsFirstBranch = true;
        if (!meetsFirstBranch) {
            maxRightBeforeFirst = std::max(maxRightBeforeFirst, F.right());
            if (cls == otherClass)
                otherMaxRightBeforeFirst = std::max(otherMaxRightBeforeFirst, F.right());
        }
        if (cls == caseEndClass) {
            ++balance;
        } else if (cls == selectorClass) {
            lowestBalance = std::min(lowestBalance, balance);
            --balance;
        } else if (atDepth && F.oblik == oblici::ctelo) {
            lowestBalance = std::min(lowestBalance, balance);
        }
    }

    // The run of an inner end, which the scan meets next.
    void merge(const RunSummary &s)
    {
        const bool same = s.depth == depth;
        for (std::size_t k = 0; k < countedKinds; ++k) {
            if (same) {
                level[k] += s.level[k];
                levelNo[k] += s.levelNo[k];
                deeper[k] += s.deeper[k];
                deeperNo[k] += s.deeperNo[k];
            } else {
                deeper[k] += s.level[k] + s.deeper[k];
                deeperNo[k] += s.levelNo[k] + s.deeperNo[k];
            }
        }
        if (same) {
            for (std::size_t c = 0; c < classes; ++c) {
                minLeft[c] = std::min(minLeft[c], s.minLeft[c]);
                maxRight[c] = std::max(maxRight[c], s.maxRight[c]);
            }
        } else {
            // Deeper than this run's depth, every block is of the other class.
            minLeft[otherClass] = std::min(minLeft[otherClass], s.leftmost());
            maxRight[otherClass] = std::max(maxRight[otherClass], s.rightmost());
        }
        if (!meetsFirstBranch) {
            maxRightBeforeFirst = std::max(maxRightBeforeFirst, s.maxRightBeforeFirst);
            otherMaxRightBeforeFirst = std::max(otherMaxRightBeforeFirst,
                                                same ? s.otherMaxRightBeforeFirst : s.maxRightBeforeFirst);
        }
        meetsFirstBranch = meetsFirstBranch || s.meetsFirstBranch;
        if (same) {
            if (s.lowestBalance != highest)
                lowestBalance = std::min(lowestBalance, balance + s.lowestBalance);
            balance += s.balance;
        }
    }

    std::int64_t leftmost() const { return *std::min_element(minLeft.begin(), minLeft.end()); }
    std::int64_t rightmost() const { return *std::max_element(maxRight.begin(), maxRight.end()); }
    // The extents of every block but the loop ends of `slot`'s kind at `depth`.
    std::int64_t leftmostBut(int slot) const
    {
        std::int64_t v = highest;
        for (int c = 0; c < classes; ++c)
            if (c != slot)
                v = std::min(v, minLeft[static_cast<std::size_t>(c)]);
        return v;
    }
    std::int64_t rightmostBut(int slot) const
    {
        std::int64_t v = lowest;
        for (int c = 0; c < classes; ++c)
            if (c != slot)
                v = std::max(v, maxRight[static_cast<std::size_t>(c)]);
        return v;
    }

    std::int32_t at(oblici k) const { return level[static_cast<std::size_t>(slotOf(k))]; }
    std::int32_t below(oblici k) const { return deeper[static_cast<std::size_t>(slotOf(k))]; }
    std::int32_t belowNo(oblici k) const { return deeperNo[static_cast<std::size_t>(slotOf(k))]; }
};

// What the passes over one diagram keep so that the searches of the rules
// take constant time and each end's run is walked once: made for a full pass
// over the list as it stands, or grown block by block for a list that grows
// only at its end (the file reader's incremental passes). Either way no block
// changes after it is noted, but for its refy.
struct PassIndex {
    ListIndex index;
    bool growing;
    // For a full pass, by index: where a condition's forward scan stops (the
    // first later block no deeper than it, or a missing one), and the first
    // later block that opens its no branch.
    std::vector<std::int64_t> stopAfter;
    std::vector<std::int64_t> noBranchAfter;
    // For a growing list: the blocks whose stop has not come yet, shallowest
    // first, with their depths; a condition's openers are in its node's marks.
    std::vector<std::int64_t> open;
    std::vector<std::int64_t> depth;
    // The blocks that open a no branch, in list order, and how many of them
    // the walk has noted.
    std::vector<std::int64_t> openers;
    std::size_t noted = 0;
    // The run each end's scan walked, where it found its head.
    std::vector<std::int32_t> runOf;
    std::vector<RunSummary> runs;

    static std::int64_t depthOf(const TBlok *b) { return b ? b->hy : lowest; }

    // For a full pass over L.
    PassIndex(Editor &editor, BlockList &L)
        : index(editor, L, ListIndex::Owners::asTheyArrive), growing(false), stopAfter(L.size(), -1),
          noBranchAfter(L.size(), -1), depth(L.size()), runOf(L.size(), -1)
    {
        const std::int64_t n = count(L);
        const std::uint64_t pass = index.pass();
        std::size_t ends = 0;
        for (std::int64_t k = n - 1; k >= 0; --k) {
            const TBlok *F = blockAt(L, k);
            const auto at = static_cast<std::size_t>(k);
            depth[at] = depthOf(F);
            while (!open.empty() && depth[static_cast<std::size_t>(open.back())] > depth[at])
                open.pop_back();
            if (F && F->oblik == oblici::uslov && F->nest) {
                stopAfter[at] = open.empty() ? n : open.back();
                if (F->nest->marks.aheadPass == pass)
                    noBranchAfter[at] = F->nest->marks.firstOpener;
            }
            open.push_back(k);
            if (F && (isLoopEnd(F->oblik) || F->oblik == oblici::krajc))
                ++ends;
            if (F && k >= 1 && opensNoBranch(*F)) {
                NestNode::PassMarks &m = F->nest->parent->marks;
                m.aheadPass = pass;
                m.firstOpener = k;
                openers.push_back(k);
            }
        }
        std::reverse(openers.begin(), openers.end());
        runs.reserve(ends);
    }

    // For a list that starts empty and grows at its end.
    struct Growing {};
    PassIndex(Editor &editor, BlockList &L, Growing)
        : index(editor, L, ListIndex::Owners::asTheyArrive), growing(true)
    {
    }

    // The block at k has been appended: noted before its own pass runs.
    void arriving(const BlockList &L, std::int64_t k)
    {
        const TBlok *F = blockAt(L, k);
        index.arrived(k);
        depth.push_back(depthOf(F));
        stopAfter.push_back(-1);
        while (!open.empty() && depth[static_cast<std::size_t>(open.back())] >= depth.back()) {
            stopAfter[static_cast<std::size_t>(open.back())] = k;
            open.pop_back();
        }
        open.push_back(k);
        runOf.push_back(-1);
        if (F && k >= 1 && opensNoBranch(*F)) {
            NestNode::PassMarks &m = F->nest->parent->marks;
            if (m.aheadPass != index.pass()) {
                m.aheadPass = index.pass();
                m.firstOpener = k;
            }
            openers.push_back(k);
        }
    }

    // The walk is at index i: the openers before it are noted.
    void walkTo(std::int64_t i)
    {
        while (noted < openers.size() && openers[noted] < i)
            index.openerWalked(openers[noted++]);
    }

    // The first block after the condition E at i that opens its no branch
    // before its forward scan stops; -1 when none, -2 when only the scan knows.
    std::int64_t noBranchAfterOf(std::int64_t i, const TBlok &E) const
    {
        const auto at = static_cast<std::size_t>(i);
        if (!growing) {
            const std::int64_t k = noBranchAfter[at];
            return k >= 0 && k < stopAfter[at] ? k : -1;
        }
        const NestNode::PassMarks &m = E.nest->marks;
        if (m.aheadPass != index.pass())
            return -1;
        if (m.firstOpener <= i)
            return -2; // an opener before its condition
        const std::int64_t stop = stopAfter[at];
        return stop < 0 || m.firstOpener < stop ? m.firstOpener : -1;
    }

    // The end at i has added up its run, the last of runs: kept for the scans
    // of the ends around it where its head was found, dropped where not.
    void settleRun(std::int64_t i, bool found)
    {
        if (found)
            runOf[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(runs.size() - 1);
        else
            runs.pop_back();
    }

    const RunSummary *runAt(std::int64_t k) const
    {
        const std::int32_t r = runOf[static_cast<std::size_t>(k)];
        return r < 0 ? nullptr : &runs[static_cast<std::size_t>(r)];
    }
};

// The first block after the condition at i that opens its no branch, before
// the scan meets a block back at the condition's depth; -1 when none.
std::int64_t noBranchOf(const BlockList &L, std::int64_t i, const TBlok &E, const PassIndex *pass)
{
    if (const std::int64_t k = pass ? pass->noBranchAfterOf(i, E) : -2; k != -2)
        return k;
    for (std::int64_t k = i + 1; k < count(L); ++k) {
        const TBlok *F = blockAt(L, k);
        if (!F || F->hy <= E.hy)
            break;
        if (opensNoBranchOf(*F, E.nest))
            return k;
    }
    return -1;
}

void connectCondition(Editor &editor, bool create, BlockList &L, std::int64_t i, TBlok &E,
                      const PassIndex *pass)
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
        if (const TBlok *F = blockAt(L, noBranchOf(L, i, E, pass)))
            xNo = F->centerX();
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

void connectJoin(Editor &editor, bool create, BlockList &L, std::int64_t i, TBlok &E,
                 const PassIndex *pass)
{
    const TBlok *P = blockAt(L, i - 1);
    if (!P || !E.nest)
        return;
    const std::int64_t xNo = P->centerX();
    const std::int64_t yNo = P->bottom();
    const std::int64_t k = pass ? pass->index.noBranchOpener(i - 1, E.nest->parent)
                                : firstNoBranchBlock(L, i - 1, E.nest->parent);
    const TBlok *Y = k >= 1 ? blockAt(L, k - 1) : nullptr;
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

// The deeper rule: heads inside an if-then-else of the body, counted.
std::int64_t deeperHeads(oblici end, const RunSummary &r)
{
    switch (end) {
    case oblici::krajr:
        return r.below(oblici::rpetlja) + r.belowNo(oblici::wpetlja) + r.belowNo(oblici::fpetlja)
            + r.belowNo(oblici::cuslov);
    case oblici::krajf:
        return r.below(oblici::fpetlja) + r.belowNo(oblici::wpetlja) + r.belowNo(oblici::rpetlja)
            + r.belowNo(oblici::cuslov);
    default: // krajw, krajda
        return r.below(oblici::wpetlja) + r.below(oblici::rpetlja) + r.below(oblici::fpetlja)
            + r.below(oblici::dauslov) + r.below(oblici::cuslov);
    }
}

constexpr oblici countedKind[countedKinds] = {
    oblici::krajw, oblici::krajr, oblici::krajf, oblici::krajda, oblici::krajc,
    oblici::wpetlja, oblici::rpetlja, oblici::fpetlja, oblici::dauslov, oblici::cuslov,
};

// Loop heads and selectors: each one met deeper than a case end widens its rails.
std::int64_t headsAndSelectors(const RunSummary::Counts &c)
{
    std::int64_t n = 0;
    for (oblici k : {oblici::wpetlja, oblici::rpetlja, oblici::fpetlja, oblici::dauslov, oblici::cuslov})
        n += c[static_cast<std::size_t>(slotOf(k))];
    return n;
}

// The scan back from a loop or if-then end to its head, which finds how far
// out the rails lie: the body is added up block by block, or run by run where
// a nested end's scan has already added up its own.
void connectLoopEnd(Editor &editor, bool create, BlockList &L, std::int64_t i, TBlok &E,
                    PassIndex *pass)
{
    const TBlok *P = blockAt(L, i - 1);
    if (!P)
        return;
    const EndRule rule = endRule(E.oblik);
    const std::int64_t g = loopHeadOf(L, i);
    const TBlok *H = blockAt(L, g);
    if (!H)
        return;

    // Added up where the pass keeps it; dropped again if the head is not met.
    RunSummary own(E.hy, g);
    RunSummary &body = pass ? pass->runs.emplace_back(E.hy, g) : own;
    bool found = false;
    for (std::int64_t k = i - 1; k >= 1;) {
        const TBlok *F = blockAt(L, k);
        if (!F) {
            --k;
            continue;
        }
        if (F->hy < E.hy)
            break;
        if (k == g) {
            // The head is this end's own when every end of its kind met on
            // the way has met its own head.
            found = F->hy == E.hy && F->oblik == rule.head && body.at(E.oblik) - body.at(rule.head) < 1;
            body.add(*F);
            break;
        }
        body.add(*F);
        const RunSummary *inner = pass ? pass->runAt(k) : nullptr;
        if (inner && inner->first > g) {
            body.merge(*inner);
            k = inner->first - 1;
        } else {
            --k;
        }
    }
    if (pass)
        pass->settleRun(i, found);
    if (!found)
        return; // the head was not met (malformed): no rails

    // Ends of its own kind and the same-level set, met at its depth, each
    // push the rails 10 pixels out; so do the heads of the deeper rule.
    std::int64_t cnt = body.at(E.oblik);
    for (oblici k : countedKind)
        if (inSameLevelSet(E.oblik, k))
            cnt += body.at(k);
    const std::int64_t extra = 10 * deeperHeads(E.oblik, body);
    const int slot = slotOf(E.oblik);
    const std::int64_t minLeft = rule.leftRail ? std::min(E.Left, body.leftmostBut(slot)) : E.Left;
    const std::int64_t maxRight = rule.rightRail ? std::max(E.right(), body.rightmostBut(slot)) : E.right();
    const std::int64_t headY = E.oblik == oblici::krajr ? H->bottom() : H->middleY();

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

void connectCaseEnd(Editor &editor, bool create, BlockList &L, std::int64_t i, TBlok &E,
                    PassIndex *pass)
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
    RunSummary own(E.hy, 0);
    RunSummary &run = pass ? pass->runs.emplace_back(E.hy, 0) : own;
    // A cgde before the list (malformed) is read as the first block.
    const std::int64_t low = std::max<std::int64_t>(P->cgde, 0);
    for (std::int64_t k = i - 1; k >= low;) {
        const TBlok *F = blockAt(L, k);
        if (!F) {
            --k;
            continue;
        }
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
            if (found) {
                run.add(*F);
                run.first = k;
                break;
            }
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
        run.add(*F);
        // A nested structure's run, added up by its own end, is taken whole
        // when it holds neither this case's selector nor a head of its branches.
        const RunSummary *inner = pass ? pass->runAt(k) : nullptr;
        const bool level = inner && inner->depth == E.hy;
        if (inner && inner->first >= low
            && (!level || inner->lowestBalance == highest || pending + inner->lowestBalance > 0)) {
            if (level) {
                cnt += inner->at(oblici::krajc) + inner->at(oblici::krajr) + inner->at(oblici::krajf)
                    + inner->at(oblici::krajda) + inner->at(oblici::krajw);
                pending += inner->balance;
                extra += 10 * headsAndSelectors(inner->deeper);
            } else {
                extra += 10 * (headsAndSelectors(inner->level) + headsAndSelectors(inner->deeper));
            }
            if (n > 0)
                minLeft = std::min(minLeft, level ? inner->minLeft[RunSummary::otherClass] : inner->leftmost());
            if (first)
                maxRight = std::max(maxRight, level ? inner->otherMaxRightBeforeFirst : inner->maxRightBeforeFirst);
            if (inner->meetsFirstBranch)
                first = false;
            run.merge(*inner);
            k = inner->first - 1;
        } else {
            --k;
        }
    }
    if (pass)
        pass->settleRun(i, found);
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

void connect(Editor &editor, BlockList &L, bool create, std::int64_t index, PassIndex *pass)
{
    TBlok *E = blockAt(L, index);
    if (!E)
        return;
    switch (E->oblik) {
    case oblici::uslov: connectCondition(editor, create, L, index, *E, pass); break;
    case oblici::krajif: connectJoin(editor, create, L, index, *E, pass); break;
    case oblici::krajw:
    case oblici::krajr:
    case oblici::krajf:
    case oblici::krajda: connectLoopEnd(editor, create, L, index, *E, pass); break;
    case oblici::krajc: connectCaseEnd(editor, create, L, index, *E, pass); break;
    default: break;
    }
    E->refy = E->bottom();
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

void connectBlock(Editor &editor, BlockList &list, bool create, std::int64_t index)
{
    connect(editor, list, create, index, nullptr);
}

namespace {

// The incremental pass: the structure the block at `index` changed.
void placeChanged(Editor &editor, BlockList &L, std::int64_t index, PassIndex *pass)
{
    editor.segmentCounter = 0;
    const TBlok *B = blockAt(L, index);
    if (!B || !B->nest)
        return;
    if (B->nest->pos == 1 && !B->nest->yesBranch) {
        // The condition whose no branch the block opens, or the first block.
        if (pass && B->nest->parent) {
            index = std::max<std::int64_t>(pass->index.opener(index, *B), 0);
        } else {
            std::int64_t j = std::min(index, count(L)) - 1;
            while (j >= 1) {
                const TBlok *X = blockAt(L, j);
                if (X && X->nest == B->nest->parent)
                    break;
                --j;
            }
            index = j >= 1 ? j : 0;
        }
    } else if (B->nest->pos == 1 && B->nest->yesBranch) {
        index = index - 1;
    }
    connect(editor, L, true, index, pass);
}

} // namespace

void placeConnectors(Editor &editor, BlockList &list, std::int64_t index)
{
    placeChanged(editor, list, index, nullptr);
}

void placeConnectors(Editor &editor)
{
    editor.segmentCounter = 0;
    for (auto &list : editor.diagrams) {
        PassIndex pass(editor, *list);
        for (std::int64_t i = 1; i < count(*list); ++i) {
            pass.walkTo(i);
            connect(editor, *list, false, i, &pass);
        }
    }
    const auto used = static_cast<std::size_t>(std::max<std::int64_t>(editor.segmentCounter, 0));
    if (editor.connectors.size() > used)
        editor.connectors.resize(used);
}

struct AppendingConnectors::State {
    PassIndex pass;
};

AppendingConnectors::AppendingConnectors(Editor &editor, BlockList &list)
    : editor_(editor), list_(list), state_(std::make_unique<State>(State{PassIndex(editor, list, PassIndex::Growing{})}))
{
    for (std::int64_t k = 0; k < count(list); ++k)
        state_->pass.arriving(list, k);
    state_->pass.walkTo(count(list));
}

AppendingConnectors::~AppendingConnectors() = default;

void AppendingConnectors::appended()
{
    PassIndex &pass = state_->pass;
    const std::int64_t k = count(list_) - 1;
    pass.arriving(list_, k);
    if (k >= 1)
        placeChanged(editor_, list_, k, &pass);
    pass.walkTo(k + 1);
}

} // namespace tok
