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
    void add(const TBlok &block)
    {
        const bool atDepth = block.hy == depth;
        const int slot = slotOf(block.oblik);
        int cls = otherClass;
        if (slot >= 0) {
            ++(atDepth ? level : deeper)[static_cast<std::size_t>(slot)];
            if (block.nest && !block.nest->yesBranch)
                ++(atDepth ? levelNo : deeperNo)[static_cast<std::size_t>(slot)];
            if (atDepth && slot < 4)
                cls = slot;
            else if (atDepth && block.oblik == oblici::krajc)
                cls = caseEndClass;
            else if (atDepth && block.oblik == oblici::cuslov)
                cls = selectorClass;
        }
        const auto c = static_cast<std::size_t>(cls);
        minLeft[c] = std::min(minLeft[c], block.Left);
        maxRight[c] = std::max(maxRight[c], block.right());
        if (block.chy == 1)
            meetsFirstBranch = true;
        if (!meetsFirstBranch) {
            maxRightBeforeFirst = std::max(maxRightBeforeFirst, block.right());
            if (cls == otherClass)
                otherMaxRightBeforeFirst = std::max(otherMaxRightBeforeFirst, block.right());
        }
        if (cls == caseEndClass) {
            ++balance;
        } else if (cls == selectorClass) {
            lowestBalance = std::min(lowestBalance, balance);
            --balance;
        } else if (atDepth && block.oblik == oblici::ctelo) {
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

    // For a full pass over `list`.
    PassIndex(Editor &editor, BlockList &list)
        : index(editor, list, ListIndex::Owners::asTheyArrive), growing(false), stopAfter(list.size(), -1),
          noBranchAfter(list.size(), -1), depth(list.size()), runOf(list.size(), -1)
    {
        const std::int64_t n = count(list);
        const std::uint64_t pass = index.pass();
        std::size_t ends = 0;
        for (std::int64_t k = n - 1; k >= 0; --k) {
            const TBlok *block = blockAt(list, k);
            const auto at = static_cast<std::size_t>(k);
            depth[at] = depthOf(block);
            while (!open.empty() && depth[static_cast<std::size_t>(open.back())] > depth[at])
                open.pop_back();
            if (block && block->oblik == oblici::uslov && block->nest) {
                stopAfter[at] = open.empty() ? n : open.back();
                if (block->nest->marks.aheadPass == pass)
                    noBranchAfter[at] = block->nest->marks.firstOpener;
            }
            open.push_back(k);
            if (block && (isLoopEnd(block->oblik) || block->oblik == oblici::krajc))
                ++ends;
            if (block && k >= 1 && opensNoBranch(*block)) {
                NestNode::PassMarks &m = block->nest->parent->marks;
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
    PassIndex(Editor &editor, BlockList &list, Growing)
        : index(editor, list, ListIndex::Owners::asTheyArrive), growing(true)
    {
    }

    // The block at k has been appended: noted before its own pass runs.
    void arriving(const BlockList &list, std::int64_t k)
    {
        const TBlok *block = blockAt(list, k);
        index.arrived(k);
        depth.push_back(depthOf(block));
        stopAfter.push_back(-1);
        while (!open.empty() && depth[static_cast<std::size_t>(open.back())] >= depth.back()) {
            stopAfter[static_cast<std::size_t>(open.back())] = k;
            open.pop_back();
        }
        open.push_back(k);
        runOf.push_back(-1);
        if (block && k >= 1 && opensNoBranch(*block)) {
            NestNode::PassMarks &m = block->nest->parent->marks;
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

    // The first block after the condition at i that opens its no branch
    // before its forward scan stops; -1 when none, -2 when only the scan knows.
    std::int64_t noBranchAfterOf(std::int64_t i, const TBlok &condition) const
    {
        const auto at = static_cast<std::size_t>(i);
        if (!growing) {
            const std::int64_t k = noBranchAfter[at];
            return k >= 0 && k < stopAfter[at] ? k : -1;
        }
        const NestNode::PassMarks &m = condition.nest->marks;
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
std::int64_t noBranchOf(const BlockList &list, std::int64_t i, const TBlok &condition, const PassIndex *pass)
{
    if (const std::int64_t k = pass ? pass->noBranchAfterOf(i, condition) : -2; k != -2)
        return k;
    for (std::int64_t k = i + 1; k < count(list); ++k) {
        const TBlok *block = blockAt(list, k);
        if (!block || block->hy <= condition.hy)
            break;
        if (opensNoBranchOf(*block, condition.nest))
            return k;
    }
    return -1;
}

void connectCondition(Editor &editor, bool create, BlockList &list, std::int64_t i, TBlok &condition,
                      const PassIndex *pass)
{
    const TBlok *first = blockAt(list, i + 1);
    if (!first || !first->nest)
        return;
    std::int64_t xYes = 0, xNo = 0;
    if (first->nest->yesBranch && first->nest->parent == condition.nest) {
        xYes = first->centerX();
        xNo = xYes;
        // The no branch lies inside the structure: the scan ends at the join
        // (the first block back at the condition's depth).
        if (const TBlok *firstNo = blockAt(list, noBranchOf(list, i, condition, pass)))
            xNo = firstNo->centerX();
    } else if (!first->nest->yesBranch && first->nest->parent == condition.nest) {
        xNo = first->centerX();
        xYes = xNo;
    } else {
        return;
    }
    const std::int64_t y0 = condition.Top + 5 + condition.Height / 2;
    const std::int64_t h = condition.Height / 2;
    const std::int64_t r = condition.right();
    placeSegment(editor, create, r, y0, xYes - r, 1);
    placeSegment(editor, create, xYes, y0, 1, h);
    placeSegment(editor, create, xNo, y0, condition.Left - xNo, 1);
    placeSegment(editor, create, xNo, y0, 1, h);
}

void connectJoin(Editor &editor, bool create, BlockList &list, std::int64_t i, TBlok &join,
                 const PassIndex *pass)
{
    const TBlok *lastNo = blockAt(list, i - 1);
    if (!lastNo || !join.nest)
        return;
    const std::int64_t xNo = lastNo->centerX();
    const std::int64_t yNo = lastNo->bottom();
    const std::int64_t k = pass ? pass->index.noBranchOpener(i - 1, join.nest->parent)
                                : firstNoBranchBlock(list, i - 1, join.nest->parent);
    const TBlok *lastYes = k >= 1 ? blockAt(list, k - 1) : nullptr;
    if (!lastYes)
        return; // no no branch (malformed): the join gets no lines
    const std::int64_t xYes = lastYes->centerX();
    const std::int64_t yYes = lastYes->bottom();
    const std::int64_t yj = join.Top + 10;
    const std::int64_t r = join.right();
    placeSegment(editor, create, xNo, yj, join.Left - xNo, 1);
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
void connectLoopEnd(Editor &editor, bool create, BlockList &list, std::int64_t i, TBlok &end,
                    PassIndex *pass)
{
    const TBlok *previous = blockAt(list, i - 1);
    if (!previous)
        return;
    const EndRule rule = endRule(end.oblik);
    const std::int64_t g = loopHeadOf(list, i);
    const TBlok *head = blockAt(list, g);
    if (!head)
        return;

    // Added up where the pass keeps it; dropped again if the head is not met.
    RunSummary own(end.hy, g);
    RunSummary &body = pass ? pass->runs.emplace_back(end.hy, g) : own;
    bool found = false;
    for (std::int64_t k = i - 1; k >= 1;) {
        const TBlok *block = blockAt(list, k);
        if (!block) {
            --k;
            continue;
        }
        if (block->hy < end.hy)
            break;
        if (k == g) {
            // The head is this end's own when every end of its kind met on
            // the way has met its own head.
            found = block->hy == end.hy && block->oblik == rule.head
                && body.at(end.oblik) - body.at(rule.head) < 1;
            body.add(*block);
            break;
        }
        body.add(*block);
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
    std::int64_t cnt = body.at(end.oblik);
    for (oblici k : countedKind)
        if (inSameLevelSet(end.oblik, k))
            cnt += body.at(k);
    const std::int64_t extra = 10 * deeperHeads(end.oblik, body);
    const int slot = slotOf(end.oblik);
    const std::int64_t minLeft = rule.leftRail ? std::min(end.Left, body.leftmostBut(slot)) : end.Left;
    const std::int64_t maxRight =
        rule.rightRail ? std::max(end.right(), body.rightmostBut(slot)) : end.right();
    const std::int64_t headY = end.oblik == oblici::krajr ? head->bottom() : head->middleY();

    const std::int64_t leftRail = minLeft - 10 * cnt - extra;
    const std::int64_t rightRail = maxRight + 10 * cnt + extra;
    const std::int64_t eb = end.bottom(), em = end.middleY(), rE = end.right(), rH = head->right();
    const std::int64_t yh = headY;
    switch (end.oblik) {
    case oblici::krajw:
        placeSegment(editor, create, leftRail - 1, eb - 20, end.Left - leftRail + 1, 1);
        placeSegment(editor, create, leftRail - 1, yh + 5, 1, eb - yh - 25);
        placeSegment(editor, create, leftRail - 1, yh + 5, head->Left - leftRail + 1, 1);
        placeSegment(editor, create, rH, yh + 5, rightRail - rH, 1);
        placeSegment(editor, create, rightRail, yh + 5, 1, eb - yh - 15);
        placeSegment(editor, create, rE, eb - 10, rightRail - rE, 1);
        break;
    case oblici::krajr:
        placeSegment(editor, create, leftRail - 1, em + 5, end.Left - leftRail + 1, 1);
        placeSegment(editor, create, leftRail - 1, yh - 5, 1, em - yh + 10);
        placeSegment(editor, create, leftRail - 1, yh - 5, head->Left - leftRail + 1, 1);
        break;
    case oblici::krajf:
        placeSegment(editor, create, leftRail - 1, eb - 5, end.Left - leftRail + 1, 1);
        placeSegment(editor, create, leftRail - 1, yh + 5, 1, eb - yh - 10);
        placeSegment(editor, create, leftRail - 1, yh + 5, head->Left - leftRail, 1);
        break;
    default: // krajda
        placeSegment(editor, create, rE, eb - 5, rightRail - rE, 1);
        placeSegment(editor, create, rightRail + 1, yh + 5, 1, eb - yh - 10);
        placeSegment(editor, create, rH, yh + 5, rightRail - rH, 1);
        break;
    }
}

void connectCaseEnd(Editor &editor, bool create, BlockList &list, std::int64_t i, TBlok &end,
                    PassIndex *pass)
{
    const TBlok *previous = blockAt(list, i - 1);
    if (!previous)
        return;
    // branchTops[1] is the lowest branch head met; index 0 is unused, so branch m sits at index m.
    std::array<std::int64_t, maxCaseBranches + 1> branchTops{};
    bool first = true;
    std::int64_t n = 0, cnt = 0, pending = 0, extra = 0;
    std::int64_t minLeft = end.Left, maxRight = end.right();
    auto widen = [&](const TBlok &block) {
        if (n > 0 && block.Left < minLeft)
            minLeft = block.Left;
        if (first && block.right() > maxRight)
            maxRight = block.right();
    };
    bool found = false;
    std::int64_t headY = 0;
    RunSummary own(end.hy, 0);
    RunSummary &run = pass ? pass->runs.emplace_back(end.hy, 0) : own;
    // A cgde before the list (malformed) is read as the first block.
    const std::int64_t low = std::max<std::int64_t>(previous->cgde, 0);
    for (std::int64_t k = i - 1; k >= low;) {
        const TBlok *block = blockAt(list, k);
        if (!block) {
            --k;
            continue;
        }
        if (block->chy == 1)
            first = false;
        if (block->hy < end.hy)
            break;
        if (block->hy == end.hy) {
            switch (block->oblik) {
            case oblici::krajc:
                ++cnt;
                ++pending;
                break;
            case oblici::krajr: case oblici::krajf: case oblici::krajda: case oblici::krajw:
                ++cnt;
                break;
            case oblici::cuslov:
                if (pending == 0) {
                    minLeft = std::min(minLeft, block->Left);
                    headY = block->middleY();
                    found = true;
                } else {
                    --pending;
                }
                break;
            default:
                widen(*block);
                break;
            }
            if (found) {
                run.add(*block);
                run.first = k;
                break;
            }
        } else {
            if (isLoopHead(block->oblik) || block->oblik == oblici::cuslov)
                extra += 10;
            widen(*block);
        }
        if (block->oblik == oblici::ctelo && block->hy == end.hy && pending == 0) {
            // Branches beyond the 50 lowest get no lines of their own; the
            // left rail still runs past them up to the selector.
            ++n;
            if (n <= maxCaseBranches)
                branchTops[static_cast<std::size_t>(n)] = block->Top;
        }
        run.add(*block);
        // A nested structure's run, added up by its own end, is taken whole
        // when it holds neither this case's selector nor a head of its branches.
        const RunSummary *inner = pass ? pass->runAt(k) : nullptr;
        const bool level = inner && inner->depth == end.hy;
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
    const TBlok *selector = blockAt(list, previous->cgde);
    // Without its selector or any branch head (malformed) the case end gets no lines.
    if (!found || n == 0 || !selector)
        return;

    const std::int64_t leftRail = minLeft - 10 * cnt - extra;
    const std::int64_t rightRail = maxRight + 10 * cnt + extra;
    const std::int64_t cx = end.centerX();
    const std::int64_t eb = end.bottom();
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
    placeSegment(editor, create, leftRail - 1, headY + 5, selector->Left - leftRail, 1);
    placeSegment(editor, create, end.right(), eb - 1, rightRail - end.right(), 1);
}

void connect(Editor &editor, BlockList &list, bool create, std::int64_t index, PassIndex *pass)
{
    TBlok *block = blockAt(list, index);
    if (!block)
        return;
    switch (block->oblik) {
    case oblici::uslov: connectCondition(editor, create, list, index, *block, pass); break;
    case oblici::krajif: connectJoin(editor, create, list, index, *block, pass); break;
    case oblici::krajw:
    case oblici::krajr:
    case oblici::krajf:
    case oblici::krajda: connectLoopEnd(editor, create, list, index, *block, pass); break;
    case oblici::krajc: connectCaseEnd(editor, create, list, index, *block, pass); break;
    default: break;
    }
    block->refy = block->bottom();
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
void placeChanged(Editor &editor, BlockList &list, std::int64_t index, PassIndex *pass)
{
    editor.segmentCounter = 0;
    const TBlok *block = blockAt(list, index);
    if (!block || !block->nest)
        return;
    if (block->nest->pos == 1 && !block->nest->yesBranch) {
        // The condition whose no branch the block opens, or the first block.
        if (pass && block->nest->parent) {
            index = std::max<std::int64_t>(pass->index.opener(index, *block), 0);
        } else {
            std::int64_t j = std::min(index, count(list)) - 1;
            while (j >= 1) {
                const TBlok *condition = blockAt(list, j);
                if (condition && condition->nest == block->nest->parent)
                    break;
                --j;
            }
            index = j >= 1 ? j : 0;
        }
    } else if (block->nest->pos == 1 && block->nest->yesBranch) {
        index = index - 1;
    }
    connect(editor, list, true, index, pass);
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
