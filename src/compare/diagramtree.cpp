/*
 * Reads a flat block list into a tree without recursion. The constructor settles which end closes
 * each loop; build() then keeps a stack of list ranges, takes one block at a time from the top
 * one, and lets step() add its nodes and push the ranges it holds. Inner ranges are therefore
 * finished before the outer one goes on behind the structure's end. postorder() walks the finished
 * tree with a stack of its own.
 */
#include "compare/diagramtree.h"

#include "model/blocktext.h"
#include "model/structure.h"

#include <algorithm>
#include <cctype>

namespace tok::compare {

namespace {

// Only a prav block can be blank; one with no lines at all counts too. The cast matters because
// isspace is undefined for negative char values.
bool blankStatement(const TBlok &b)
{
    if (b.oblik != oblici::prav)
        return false;
    for (int i = 0; i < b.lineCount(); ++i)
        for (char c : b.lines[static_cast<std::size_t>(i)])
            if (!std::isspace(static_cast<unsigned char>(c)))
                return false;
    return true;
}

// A sequence still to be read: the blocks [next, limit) of the list go
// into `node` in order.
struct Pending {
    // An index, not a pointer, since the node vector moves its elements as it grows.
    int node;
    std::int64_t next;
    std::int64_t limit;
};

class Builder {
public:
    Builder(const BlockList &list, DiagramTree &tree) : list_(list), tree_(tree)
    {
        // Each loop end names its head by the editor's rule; the first end
        // that names a head closes it.
        loopEnd_.assign(list.size(), -1);
        for (std::int64_t e = 0; e < count(list); ++e) {
            const TBlok *b = blockAt(list, e);
            if (!b || !isLoopEnd(b->oblik))
                continue;
            const std::int64_t h = loopHeadOf(list, e);
            if (h >= 0 && loopEnd_[static_cast<std::size_t>(h)] < 0)
                loopEnd_[static_cast<std::size_t>(h)] = e;
        }
    }

    void build()
    {
        // The first block becomes the root without the blank test or step(), so a list whose first
        // block exists has a node 0, and what follows hangs below it.
        const TBlok *first = blockAt(list_, 0);
        if (!first)
            return;
        const int root = add(-1, TreeNode::Role::block, *first, 0);
        pending_.push_back({root, 1, count(list_)});
        // An explicit stack: diagrams nest ten thousand levels deep.
        while (!pending_.empty()) {
            const std::size_t top = pending_.size() - 1;
            // A copy, because step() pushes onto the same vector and may move its elements; the
            // entry is reached again through `top`.
            const Pending p = pending_[top];
            if (p.next >= p.limit) {
                pending_.pop_back();
                continue;
            }
            const TBlok *b = blockAt(list_, p.next);
            // A step pushes the sequences it opens above this one.
            pending_[top].next = !b || blankStatement(*b) ? p.next + 1 : step(p.node, p.next, p.limit, *b);
        }
    }

private:
    // Reads the block at `i` into `node`; returns where the sequence goes on.
    std::int64_t step(int node, std::int64_t i, std::int64_t limit, const TBlok &b)
    {
        // An end counts only inside the sequence being read. For a head at 4 with limit 9, an end
        // at 7 is kept, while 9 or 12 gives -1 and leaves the structure open to the limit. This
        // keeps a block from landing in two nodes.
        auto closedBy = [&](std::int64_t end) { return end > i && end < limit ? end : -1; };
        switch (b.oblik) {
        case oblici::uslov: {
            const std::int64_t join = closedBy(joinOf(list_, i));
            const std::int64_t stop = join >= 0 ? join : limit;
            std::int64_t no = b.nest ? noBranchStart(list_, i + 1, b.nest, b.hy) : -1;
            // No usable start for the "Ne" branch makes it empty, and all the blocks go to "Da".
            // With the condition at 2, "Ne" from 5 and the join at 7, the ranges are [3, 5) and
            // [5, 7), and reading goes on at 8.
            if (no < 0 || no > stop)
                no = stop;
            const int cond = add(node, TreeNode::Role::block, b, i, join);
            const int yes = add(cond, TreeNode::Role::yesBranch, b, i);
            const int noBranch = add(cond, TreeNode::Role::noBranch, b, i);
            // Pushed in reverse so that "Da" is on top and read first, which numbers the nodes in
            // list order.
            pending_.push_back({noBranch, no, stop});
            pending_.push_back({yes, i + 1, no});
            return join >= 0 ? join + 1 : limit;
        }
        case oblici::dauslov: case oblici::wpetlja: case oblici::fpetlja: case oblici::rpetlja: {
            const std::int64_t end = closedBy(loopEnd_[static_cast<std::size_t>(i)]);
            const std::int64_t stop = end >= 0 ? end : limit;
            int head = add(node, TreeNode::Role::block, b, i, end);
            // A repeat loop has its condition at the end, so this replaces the text block add()
            // has set; an open loop gets -1.
            if (b.oblik == oblici::rpetlja)
                tree_.nodes[static_cast<std::size_t>(head)].textBlock = end;
            // An if-then's body is its "Da" branch, as an if-then-else's is.
            if (b.oblik == oblici::dauslov)
                head = add(head, TreeNode::Role::yesBranch, b, i);
            pending_.push_back({head, i + 1, stop});
            return end >= 0 ? end + 1 : limit;
        }
        case oblici::cuslov: {
            const std::int64_t end = closedBy(caseEndOf(list_, i));
            const std::int64_t stop = end >= 0 ? end : limit;
            const int selector = add(node, TreeNode::Role::block, b, i, end);
            // The branch heads of this case, not of a case nested in one.
            std::vector<std::int64_t> heads;
            // A nested cuslov raises the depth, so its ctelo blocks are skipped until its krajc
            // brings it back to 0. This case's own end is at `stop` and is not scanned.
            int depth = 0;
            for (std::int64_t j = i + 1; j < stop; ++j) {
                const TBlok *x = blockAt(list_, j);
                if (!x)
                    continue;
                if (x->oblik == oblici::cuslov)
                    ++depth;
                else if (x->oblik == oblici::krajc)
                    --depth;
                else if (x->oblik == oblici::ctelo && depth == 0)
                    heads.push_back(j);
            }
            // Blocks before the first head (no editor puts any there) stay in the case.
            std::vector<Pending> parts{{selector, i + 1, heads.empty() ? stop : heads.front()}};
            // Each branch runs to the next head, the last one to `stop`. For a case at 3 with
            // heads at 4 and 8 and its end at 11, the selector gets the empty [4, 4) and the
            // branches [5, 8) and [9, 11).
            for (std::size_t k = 0; k < heads.size(); ++k) {
                const std::int64_t h = heads[k];
                const int branch = add(selector, TreeNode::Role::block, *blockAt(list_, h), h);
                parts.push_back({branch, h + 1, k + 1 < heads.size() ? heads[k + 1] : stop});
            }
            for (auto it = parts.rbegin(); it != parts.rend(); ++it)
                pending_.push_back(*it);
            return end >= 0 ? end + 1 : limit;
        }
        // Ends that close nothing in this sequence also arrive here and become leaves.
        default:
            add(node, TreeNode::Role::block, b, i);
            return i + 1;
        }
    }

    // Returns the new node's index in tree_.nodes. Children are listed in the order of the calls,
    // which is what makes the tree ordered. Branch nodes repeat the condition's kind and block but
    // get no text or end block, so these belong to the condition alone.
    int add(int parent, TreeNode::Role role, const TBlok &b, std::int64_t index, std::int64_t end = -1)
    {
        TreeNode n;
        n.role = role;
        n.kind = b.oblik;
        n.block = index;
        n.textBlock = role == TreeNode::Role::block && carriesText(b.oblik) ? index : -1;
        n.endBlock = role == TreeNode::Role::block ? end : -1;
        n.parent = parent;
        const int id = static_cast<int>(tree_.nodes.size());
        tree_.nodes.push_back(std::move(n));
        if (parent >= 0)
            tree_.nodes[static_cast<std::size_t>(parent)].children.push_back(id);
        return id;
    }

    const BlockList &list_;
    DiagramTree &tree_;
    std::vector<std::int64_t> loopEnd_;
    std::vector<Pending> pending_;
};

} // namespace

DiagramTree diagramTree(const BlockList &list, std::int64_t diagram)
{
    DiagramTree tree;
    tree.diagram = diagram;
    Builder(list, tree).build();
    return tree;
}

std::vector<int> DiagramTree::postorder() const
{
    std::vector<int> order;
    if (nodes.empty())
        return order;
    order.reserve(nodes.size());
    // (node, how many of its children are done)
    std::vector<std::pair<int, std::size_t>> stack{{0, 0}};
    while (!stack.empty()) {
        // References into the stack: push_back may invalidate them, so k is advanced and the child
        // copied out first. If 0 holds 1 and 2, and 1 holds 3, the order is 3, 1, 2, 0.
        auto &[n, k] = stack.back();
        const std::vector<int> &ch = nodes[static_cast<std::size_t>(n)].children;
        if (k < ch.size()) {
            const int c = ch[k++];
            stack.push_back({c, 0});
        } else {
            order.push_back(n);
            stack.pop_back();
        }
    }
    return order;
}

} // namespace tok::compare
