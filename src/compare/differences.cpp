/*
 * Turns the node pairs of a tree edit into a list of differences, each with its kind, a place on
 * either side, a block count and a sentence. A table per side records who pairs with whom, and
 * settling it marks the subtrees left without any pair; the later steps read those marks. Alike
 * unpaired subtrees are matched first and reported as moves, neighbours merged into one run. The
 * rest is walked in postorder: the solution's nodes give changed or missing parts, then the
 * student's give extra ones.
 */
#include "compare/differences.h"

#include "compare/differencetext.h"

#include <algorithm>

namespace tok::compare {

namespace {

using Role = TreeNode::Role;

// One side of the edit, by tree node: what each node pairs with, and which
// subtrees the edit leaves without any pair.
struct Paired {
    // Held by reference, so the Side has to outlive this table.
    const Side &side;
    std::vector<int> partner;   // tree node of the other side, -1 for none
    std::vector<bool> alone;    // neither the node nor anything under it is paired
    // Labels are stored by postorder number while everything else here goes by tree node, so
    // label() has to translate through this table first.
    std::vector<int> number;    // tree node -> postorder number

    // Starts with no pairs at all. The `alone` marks mean nothing until the caller has filled
    // `partner` and called settle().
    Paired(const Side &s) : side(s)
    {
        const std::size_t n = s.tree.tree.nodes.size();
        partner.assign(n, -1);
        alone.assign(n, true);
        number.assign(n, -1);
        for (std::size_t k = 0; k < s.tree.node.size(); ++k)
            number[static_cast<std::size_t>(s.tree.node[k])] = static_cast<int>(k);
    }
    const TreeNode &node(int n) const { return side.tree.tree.nodes[static_cast<std::size_t>(n)]; }
    const NodeLabel &label(int n) const { return side.tree.labels[static_cast<std::size_t>(number[static_cast<std::size_t>(n)])]; }
    bool paired(int n) const { return partner[static_cast<std::size_t>(n)] >= 0; }

    // A node is alone when it has no partner and each of its children is alone. An unpaired loop
    // over two unpaired blocks is alone as a whole; pair one of the blocks and the loop no longer
    // is, while the other block still is. Run it after the last pair is entered, since later pairs
    // would not reach the marks.
    void settle()
    {
        // Postorder: children before their parent.
        for (int n : side.tree.node) {
            bool a = !paired(n);
            for (int c : node(n).children)
                a = a && alone[static_cast<std::size_t>(c)];
            alone[static_cast<std::size_t>(n)] = a;
        }
    }
    // The root of a part left alone whose parent is not.
    bool aloneRoot(int n) const
    {
        // Everything under an alone node is alone too, so two such roots never nest and no block
        // is counted under both. The root of the tree has no parent to compare with and qualifies
        // by its own mark.
        const int p = node(n).parent;
        return alone[static_cast<std::size_t>(n)] && (p < 0 || !alone[static_cast<std::size_t>(p)]);
    }
    // Counts n itself when it is a block, while branches add nothing: a condition whose "Da"
    // branch holds two plain blocks gives 3, the branch alone gives 2.
    int blocksUnder(int n) const
    {
        int count = 0;
        std::vector<int> stack{n};
        while (!stack.empty()) {
            const TreeNode &t = node(stack.back());
            stack.pop_back();
            count += t.role == Role::block ? 1 : 0;
            stack.insert(stack.end(), t.children.begin(), t.children.end());
        }
        return count;
    }

    // The sibling after n, or -1.
    int nextSibling(int n) const
    {
        const int p = node(n).parent;
        // No node has the index -1, so a caller comparing this result with a node gets a mismatch
        // for the root and for a last child.
        if (p < 0)
            return -1;
        const std::vector<int> &sib = node(p).children;
        const auto it = std::find(sib.begin(), sib.end(), n);
        return it != sib.end() && it + 1 != sib.end() ? *(it + 1) : -1;
    }

    BlockRef self(int n, bool textBlock = false) const
    {
        const TreeNode &t = node(n);
        // With `textBlock` set the reference goes to the block that carries the text, which can
        // differ from the node's own block, as for a repeat loop and its until condition. A node
        // without one falls back to its own block.
        return {side.diagram, textBlock && t.textBlock >= 0 ? t.textBlock : t.block, BlockRef::Relation::self};
    }
};

// Where node n of `from` stands: on its own side (`to` null), after the
// block before it, else first in its parent; on the other side, after the
// pair of its nearest paired sibling before it, else first in the pair of
// its parent, else where its parent would stand there.
BlockRef placeOf(const Paired &from, int n, const Paired *to)
{
    const Paired &target = to ? *to : from;
    // On its own side every neighbour can serve as an anchor; for the other side only a paired one
    // can, because there() follows its partner.
    auto usable = [&](int x) { return !to || from.paired(x); };
    auto there = [&](int x) -> const TreeNode & {
        return target.node(to ? from.partner[static_cast<std::size_t>(x)] : x);
    };
    for (int cur = n;;) {
        const int p = from.node(cur).parent;
        // Reached when neither the node nor anything above it found an anchor; the default
        // reference stands for no place.
        if (p < 0)
            return {};
        const std::vector<int> &siblings = from.node(p).children;
        // Starts at `cur` and steps back before reading, so the nearest earlier sibling wins and
        // `cur` is not tested itself. Branches are passed over because "after" has to name a
        // block.
        for (auto it = std::find(siblings.begin(), siblings.end(), cur); it != siblings.begin();) {
            --it;
            if (usable(*it) && from.node(*it).role == Role::block)
                return {target.side.diagram, there(*it).block, BlockRef::Relation::after};
        }
        // No block before it can serve, so it comes first in its parent. The role is read from the
        // target's node, which tells a "Da" or "Ne" branch from a plain body.
        if (usable(p)) {
            const TreeNode &q = there(p);
            const BlockRef::Relation r = q.role == Role::yesBranch ? BlockRef::Relation::firstInYes
                                       : q.role == Role::noBranch  ? BlockRef::Relation::firstInNo
                                                                   : BlockRef::Relation::firstIn;
            return {target.side.diagram, q.block, r};
        }
        // The parent has no counterpart either, so its own position is looked up instead. For a
        // block missing at the start of a loop that is missing too, the search goes on before the
        // loop: if block A there is paired, the answer is "after A's partner".
        cur = p;
    }
}

// Tells whether a node can have "Da" and "Ne" branches; missing() and extra() use it to see
// whether a branch had a counterpart to be compared with at all.
bool isCondition(const TreeNode &n)
{
    return n.role == Role::block && (n.kind == oblici::uslov || n.kind == oblici::dauslov);
}

// Compares kinds and texts as the labels hold them, node by node and in child order. Texts are
// compared by number, so both trees must have been labelled through the same TextTable.
bool sameSubtree(const Paired &a, int x, const Paired &b, int y)
{
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        const auto [p, q] = stack.back();
        stack.pop_back();
        const NodeLabel &lp = a.label(p);
        const NodeLabel &lq = b.label(q);
        const std::vector<int> &cp = a.node(p).children;
        const std::vector<int> &cq = b.node(q).children;
        if (lp.kind != lq.kind || lp.text != lq.text || cp.size() != cq.size())
            return false;
        // The child counts were found equal above, so indexing `cq` by the positions of `cp` stays
        // in range.
        for (std::size_t k = 0; k < cp.size(); ++k)
            stack.push_back({cp[k], cq[k]});
    }
    return true;
}

// Words and collects the differences in the order of the calls. It keeps references to both
// tables, which must be settled first and outlive it. missing() and extra() mirror each other: the
// node is named on its own side, and placeOf() finds where it would stand on the other.
class Report {
public:
    Report(const Paired &sol, const Paired &stu) : s_(sol), u_(stu) {}

    void add(DifferenceKind kind, BlockRef solution, BlockRef student, int blocks, std::string sentence)
    {
        out.push_back({kind, solution, student, blocks, std::move(sentence)});
    }

    // The solution's node n with nothing of the student's paired to it.
    void missing(int n)
    {
        const TreeNode &t = s_.node(n);
        const int blocks = s_.blocksUnder(n);
        if (t.role != Role::block) {
            // A branch hangs under its condition, so its parent is used without a check.
            const int cond = s_.partner[static_cast<std::size_t>(t.parent)];
            // Paired with a block that is no condition, the change of kind says it all.
            if (cond >= 0 && !isCondition(u_.node(cond)))
                return;
            // When the condition is paired, the reference names its partner, the block that lacks
            // the branch; otherwise it names the place the branch would have.
            const BlockRef theirs = cond >= 0 ? u_.self(cond) : placeOf(s_, n, &u_);
            add(DifferenceKind::branchMissing, s_.self(n), theirs, blocks,
                "Bloku " + blockDescription(u_.side.list(), theirs.block) + " kod ucenika nedostaje grana \""
                    + branchName(t) + "\"" + holding(blocks, 0) + " koju resenje ima kod bloka "
                    + blockDescription(s_.side.list(), t.block) + ".");
            return;
        }
        const BlockRef there = placeOf(s_, n, &u_);
        const std::string what = nodeDescription(s_.side.list(), t);
        // A case branch is a block node, unlike "Da" and "Ne", yet it is reported as a branch. It
        // counts itself, hence holding(blocks, 1) here and 0 above.
        if (t.kind == oblici::ctelo) {
            add(DifferenceKind::branchMissing, s_.self(n), there, blocks,
                "Kod ucenika nedostaje grana " + what + holding(blocks, 1) + ": u resenju je "
                    + placeDescription(s_.side.document, placeOf(s_, n, nullptr)) + ", kod ucenika bi bila "
                    + placeDescription(u_.side.document, there) + ".");
        } else if (s_.alone[static_cast<std::size_t>(n)]) {
            add(DifferenceKind::missing, s_.self(n), there, blocks,
                "Nedostaje " + what + holding(blocks, 1) + ": u resenju je "
                    + placeDescription(s_.side.document, placeOf(s_, n, nullptr)) + ", kod ucenika bi bio "
                    + placeDescription(u_.side.document, there) + ".");
        } else {
            // Something inside is paired, so just the enclosing block is missing and the count is
            // 1. Unpaired parts further down get their own entries.
            add(DifferenceKind::missing, s_.self(n), there, 1,
                "Nedostaje " + what + ": u resenju je " + placeDescription(s_.side.document, placeOf(s_, n, nullptr))
                    + " i obuhvata blokove koje ucenik ima bez njega (" + placeDescription(u_.side.document, there) + ").");
        }
    }

    // The student's node n with nothing of the solution's paired to it.
    void extra(int n)
    {
        // The same cases as missing() with the sides exchanged. The solution's reference still
        // comes first in add(), so here the computed place goes there and the student's node
        // second.
        const TreeNode &t = u_.node(n);
        const int blocks = u_.blocksUnder(n);
        if (t.role != Role::block) {
            const int cond = u_.partner[static_cast<std::size_t>(t.parent)];
            if (cond >= 0 && !isCondition(s_.node(cond)))
                return;
            const BlockRef theirs = cond >= 0 ? s_.self(cond) : placeOf(u_, n, &s_);
            add(DifferenceKind::branchExtra, theirs, u_.self(n), blocks,
                "Blok " + blockDescription(u_.side.list(), t.block) + " kod ucenika ima granu \"" + branchName(t)
                    + "\"" + holding(blocks, 0) + " koje u resenju nema (kod bloka "
                    + blockDescription(s_.side.list(), theirs.block) + ").");
            return;
        }
        const BlockRef there = placeOf(u_, n, &s_);
        const std::string what = nodeDescription(u_.side.list(), t);
        if (t.kind == oblici::ctelo) {
            add(DifferenceKind::branchExtra, there, u_.self(n), blocks,
                "Kod ucenika je visak grana " + what + holding(blocks, 1) + ", "
                    + placeDescription(u_.side.document, placeOf(u_, n, nullptr)) + "; u resenju bi bila "
                    + placeDescription(s_.side.document, there) + ".");
        } else if (u_.alone[static_cast<std::size_t>(n)]) {
            add(DifferenceKind::extra, there, u_.self(n), blocks,
                "Kod ucenika je visak " + what + holding(blocks, 1) + ", "
                    + placeDescription(u_.side.document, placeOf(u_, n, nullptr)) + "; u resenju bi bio "
                    + placeDescription(s_.side.document, there) + ".");
        } else {
            // The student wrapped blocks the solution has without the wrapper, so the count is 1
            // and not the size of the subtree.
            add(DifferenceKind::extra, there, u_.self(n), 1,
                "Kod ucenika je visak " + what + ", " + placeDescription(u_.side.document, placeOf(u_, n, nullptr))
                    + ": obuhvata blokove koje resenje ima bez njega (" + placeDescription(s_.side.document, there) + ").");
        }
    }

    // A run of siblings [n, n last] of the solution's at [m, m last] of the student's.
    void moved(int n, int m, int nLast, int mLast, int blocks)
    {
        // Both places are taken on their own side and from the first node of the run, since the
        // rest follows it directly.
        const std::string where = ": u resenju " + std::string(n == nLast ? "je " : "su ")
                                + placeDescription(s_.side.document, placeOf(s_, n, nullptr)) + ", kod ucenika "
                                + placeDescription(u_.side.document, placeOf(u_, m, nullptr)) + ".";
        if (n == nLast)
            add(DifferenceKind::moved, s_.self(n), u_.self(m), blocks,
                "Blok " + nodeDescription(u_.side.list(), u_.node(m)) + holding(blocks, 1)
                    + " je kod ucenika na drugom mestu" + where);
        else
            add(DifferenceKind::moved, s_.self(n), u_.self(m), blocks,
                "Blokovi od " + nodeDescription(u_.side.list(), u_.node(m)) + " do "
                    + nodeDescription(u_.side.list(), u_.node(mLast)) + " (" + blockCount(blocks)
                    + ") su kod ucenika na drugom mestu" + where);
    }

    // Takes a pair of the edit and may add nothing, when the two agree. Kind goes before text: a
    // block differing in both gives one kindChanged entry, whose sentence shows both texts anyway.
    void changed(int n, int m)
    {
        const NodeLabel &a = s_.label(n);
        const NodeLabel &b = u_.label(m);
        const TreeNode &x = s_.node(n);
        const TreeNode &y = u_.node(m);
        if (a.kind != b.kind) {
            add(DifferenceKind::kindChanged, s_.self(n), u_.self(m), 1,
                "Blok je drugog oblika: u resenju " + nodeDescription(s_.side.list(), x) + ", kod ucenika "
                    + nodeDescription(u_.side.list(), y) + ".");
        } else if (a.text != b.text) {
            // Points at the blocks carrying the text, so that a repeat loop leads to its until
            // condition and not to its head.
            add(DifferenceKind::textChanged, s_.self(n, true), u_.self(m, true), 1,
                "Blok ima drugi tekst: u resenju " + nodeDescription(s_.side.list(), x) + ", kod ucenika "
                    + nodeDescription(u_.side.list(), y) + ".");
        }
        // Checked apart from kind and text, so one pair can give two entries. A block closed by
        // the student but not in the solution is not reported.
        if (x.closed() && !y.closed())
            add(DifferenceKind::notClosed, s_.self(n), u_.self(m), 1,
                "Blok " + nodeDescription(u_.side.list(), y) + " kod ucenika nije zatvoren, a u resenju jeste.");
    }

    std::vector<Difference> out;

private:
    static const char *branchName(const TreeNode &t) { return t.role == Role::yesBranch ? "Da" : "Ne"; }
    // ", sa jos 3 bloka u sebi", counting the blocks beyond `self`.
    static std::string holding(int blocks, int self)
    {
        // With self 1, 4 blocks give ", sa jos 3 bloka u sebi" and 1 gives nothing. With self 0,
        // for a branch, 3 give " (3 bloka)" and none " (prazna)".
        const int more = blocks - self;
        if (more <= 0)
            return self ? "" : " (prazna)";
        return self ? ", sa jos " + blockCount(more) + " u sebi" : " (" + blockCount(more) + ")";
    }

    const Paired &s_;
    const Paired &u_;
};

} // namespace

std::vector<Difference> differencesOf(const Side &solution, const Side &student, const TreeEdit &edit)
{
    Paired s(solution), u(student);
    // The edit pairs postorder numbers; both are turned into tree nodes here, and each pair is
    // entered in both tables.
    for (const auto &[x, y] : edit.pairs) {
        const int a = solution.tree.node[static_cast<std::size_t>(x)];
        const int b = student.tree.node[static_cast<std::size_t>(y)];
        s.partner[static_cast<std::size_t>(a)] = b;
        u.partner[static_cast<std::size_t>(b)] = a;
    }
    s.settle();
    u.settle();

    Report report(s, u);
    // Parts alone on both sides that are alike were moved, not lost and
    // found: each of the solution's (in its order) takes the first like it.
    std::vector<int> inserted;
    // Candidates for a move are whole lone parts headed by a block. A block inside a lone branch
    // is no candidate, as its parent is alone as well; it goes with the branch.
    for (int n : student.tree.node)
        if (u.aloneRoot(n) && u.node(n).role == Role::block)
            inserted.push_back(n);
    // The list was gathered in postorder; sorting by tree node makes "the first like it" the one
    // with the lowest index.
    std::sort(inserted.begin(), inserted.end());
    std::vector<bool> movedStudent(student.tree.tree.nodes.size(), false);
    std::vector<bool> movedSolution(solution.tree.tree.nodes.size(), false);
    std::vector<int> removed;
    for (int n : solution.tree.node)
        if (s.aloneRoot(n) && s.node(n).role == Role::block)
            removed.push_back(n);
    // The order matters for the runs too, which are found by comparing each move with the next one
    // in the list.
    std::sort(removed.begin(), removed.end());
    // Each move as (solution's node, student's node); neighbours on both
    // sides are one run moved together.
    std::vector<std::pair<int, int>> moves;
    // A student's part is taken at most once: of two equal removed blocks and one equal inserted
    // block, the first becomes a move and the second stays missing.
    for (int n : removed)
        for (int m : inserted)
            if (!movedStudent[static_cast<std::size_t>(m)] && sameSubtree(s, n, u, m)) {
                movedStudent[static_cast<std::size_t>(m)] = true;
                movedSolution[static_cast<std::size_t>(n)] = true;
                moves.push_back({n, m});
                break;
            }
    for (std::size_t k = 0; k < moves.size();) {
        std::size_t last = k;
        int blocks = s.blocksUnder(moves[k].first);
        // A run grows while the next move is the next sibling on both sides. With moves (5, 9) and
        // (6, 10), where 6 follows 5 and 10 follows 9, one entry covers both; if 10 stood
        // elsewhere there would be two. The block counts add up without overlap.
        while (last + 1 < moves.size() && s.nextSibling(moves[last].first) == moves[last + 1].first
               && u.nextSibling(moves[last].second) == moves[last + 1].second)
            blocks += s.blocksUnder(moves[++last].first);
        report.moved(moves[k].first, moves[k].second, moves[last].first, moves[last].second, blocks);
        k = last + 1;
    }

    // The solution's side in its order, then what only the student has.
    for (int n : solution.tree.node) {
        // Skips the root of a moved part. The nodes below it drop out by themselves, being alone
        // but not roots.
        if (movedSolution[static_cast<std::size_t>(n)])
            continue;
        // Postorder puts differences inside a structure before the one about the structure itself.
        // An unpaired node is reported if it wraps something paired or heads a lone part; the rest
        // of a lone part is covered by its root.
        if (s.paired(n))
            report.changed(n, s.partner[static_cast<std::size_t>(n)]);
        else if (!s.alone[static_cast<std::size_t>(n)] || s.aloneRoot(n))
            report.missing(n);
    }
    for (int m : student.tree.node)
        if (!movedStudent[static_cast<std::size_t>(m)] && !u.paired(m)
            && (!u.alone[static_cast<std::size_t>(m)] || u.aloneRoot(m)))
            report.extra(m);
    // `out` is a member and not a local variable, so without the move the vector would be copied.
    return std::move(report.out);
}

} // namespace tok::compare
