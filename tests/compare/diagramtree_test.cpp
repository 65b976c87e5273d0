// A diagram as the tree of its nesting: what the editor builds gives the
// structures it shows, and any list, however damaged, gives a tree in which
// every block stands at most once.
#include "compare/diagramtree.h"

#include "support/classwork.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace tok::compare {
namespace {

using test::BlockShape;
using test::Session;

// "krug(ulaz wpetlja(prav) krajp)": kinds, branches as Da and Ne.
std::string shape(const DiagramTree &t, int n = 0)
{
    // Calls itself once per level, so it suits the small trees of these tests; the test with ten
    // thousand levels does without it.
    const TreeNode &node = t.nodes[static_cast<std::size_t>(n)];
    std::string s = node.role == TreeNode::Role::yesBranch ? "Da"
                  : node.role == TreeNode::Role::noBranch  ? "Ne"
                                                           : kindName(node.kind);
    // A plain block without children is its bare name, even a case branch ("ctelo"), but an empty
    // Da or Ne gets "()", which keeps an empty branch visible beside a missing one.
    if (node.children.empty())
        return node.role == TreeNode::Role::block ? s : s + "()";
    s += '(';
    for (std::size_t k = 0; k < node.children.size(); ++k)
        s += (k ? " " : "") + shape(t, node.children[k]);
    return s + ')';
}

TEST(DiagramTree, EveryStructureHoldsWhatTheEditorNestsInIt)
{
    Session s;
    test::buildPascal(s, R"(program t;
begin
  readln(n);
  if n > 0 then
  begin
    x := 1;
    while x < n do
      x := x * 2
  end
  else
    writeln(0);
  case n of
    1: writeln(1);
    2: begin end
  end;
  repeat
    n := n - 1;
    if n = 5 then writeln(5)
  until n = 0;
  for i := 1 to 3 do
    case i of
      1: if i > 0 then writeln(i) else writeln(0);
      2: writeln(2)
    end
end.
)");
    const BlockList &list = s.list();
    const DiagramTree t = diagramTree(list, 0);
    // The empty case branch holds the import's statement without text,
    // which does nothing and is left out.
    EXPECT_EQ(shape(t), "krug(ulaz uslov(Da(prav wpetlja(prav)) Ne(izlaz)) cuslov(ctelo(izlaz) ctelo) "
                        "rpetlja(prav dauslov(Da(izlaz))) fpetlja(cuslov(ctelo(uslov(Da(izlaz) Ne(izlaz))) "
                        "ctelo(izlaz))) krajp)");
    // The kind must agree for the branch nodes too: they carry a block and a kind of their own,
    // not only a role.
    for (const TreeNode &n : t.nodes) {
        const TBlok &head = *list[static_cast<std::size_t>(n.block)];
        EXPECT_EQ(head.oblik, n.kind);
        if (n.isStructure()) {
            // Pascal text closes what it opens, so each structure has an end here. It is asserted
            // first because the next line uses it as an index.
            ASSERT_GE(n.endBlock, 0) << kindName(n.kind);
            EXPECT_EQ(list[static_cast<std::size_t>(n.endBlock)]->oblik, endKindOf(n.kind));
        }
        // A repeat loop reads as its until condition.
        if (n.kind == oblici::rpetlja && n.role == TreeNode::Role::block) {
            // The head of a repeat loop has no condition; textBlock leads to the block that has
            // it. The program has a single repeat loop, so "n = 0" is the one right answer.
            EXPECT_EQ(list[static_cast<std::size_t>(n.textBlock)]->lines[0], "n = 0");
        }
    }
}

TEST(DiagramTree, AStructureLeftOpenHoldsTheRestAndAStrayEndIsALeaf)
{
    struct Case {
        const char *name;
        std::vector<oblici> kinds; // after START, one block each, fields as a simple list gives them
        const char *tree;
    };
    // An open while takes in all that follows, even the program's end. In the open case the second
    // ctelo ends the first and becomes its sibling, not its child, so the tree is
    // cuslov(ctelo(prav) ctelo).
    const Case cases[] = {
        {"while never closed", {oblici::wpetlja, oblici::prav, oblici::krajp}, "krug(wpetlja(prav krajp))"},
        {"end without its loop", {oblici::prav, oblici::krajw, oblici::krajp}, "krug(prav krajw krajp)"},
        {"case end alone", {oblici::krajc, oblici::prav}, "krug(krajc prav)"},
        {"case branch outside a case", {oblici::ctelo, oblici::prav}, "krug(ctelo prav)"},
        {"case never closed", {oblici::cuslov, oblici::ctelo, oblici::prav, oblici::ctelo},
         "krug(cuslov(ctelo(prav) ctelo))"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        for (oblici k : c.kinds)
            test::appendBlock(s, {.kind = k});
        const DiagramTree t = diagramTree(s.list(), 0);
        EXPECT_EQ(shape(t), c.tree);
        for (const TreeNode &n : t.nodes)
            if (n.isStructure()) {
                // No list above has an end that fits a structure it opened, so none may count as
                // closed; a stray end must not close something else.
                EXPECT_FALSE(n.closed());
            }
    }
}

TEST(DiagramTree, AnyListGivesATreeWithEachBlockOnce)
{
    // A fixed seed gives the same 300 lists in each run, so a failing round can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        Session s;
        const int n = std::uniform_int_distribution<int>(0, 40)(rng);
        for (int i = 0; i < n; ++i) {
            // Taken before the block is added, so it is also the index the new block will get. The
            // gde drawn below runs from -2 to size and can thus be negative or point at the block
            // itself, which a sound list would not hold.
            const int size = static_cast<int>(s.list().size());
            test::appendBlock(s, {.kind = static_cast<oblici>(std::uniform_int_distribution<int>(0, kindCount - 1)(rng)),
                                  .hy = std::uniform_int_distribution<int>(-1, 4)(rng),
                                  .gde = std::uniform_int_distribution<int>(-2, size)(rng),
                                  .pos = std::uniform_int_distribution<int>(0, 3)(rng),
                                  .yesBranch = rng() % 2 == 0,
                                  .parent = std::uniform_int_distribution<int>(-1, size - 1)(rng)});
        }
        const DiagramTree t = diagramTree(s.list(), 0);
        std::set<std::int64_t> blocks;
        for (std::size_t k = 0; k < t.nodes.size(); ++k) {
            const TreeNode &node = t.nodes[k];
            ASSERT_GE(node.block, 0);
            ASSERT_LT(node.block, static_cast<std::int64_t>(s.list().size()));
            // A branch node stands for a side of its decision and may share its block, so only
            // nodes with the block role must be unique.
            if (node.role == TreeNode::Role::block) {
                ASSERT_TRUE(blocks.insert(node.block).second) << "block " << node.block << " twice";
            }
            // Links must agree both ways: whoever lists a child is the parent that the child
            // names.
            for (int c : node.children)
                ASSERT_EQ(t.nodes[static_cast<std::size_t>(c)].parent, static_cast<int>(k));
        }
        // A node cut off from the root, or one reached twice, would make the walk shorter or
        // longer than the list of nodes.
        EXPECT_EQ(t.postorder().size(), t.nodes.size());
    }
}

TEST(DiagramTree, TenThousandLevelsNeedNoDeepStack)
{
    Session s;
    // Each loop is nested in the one before: block 1 in START, block 2 in block 1, and so on.
    for (int i = 0; i < 10000; ++i)
        test::appendBlock(s, {.kind = oblici::wpetlja, .gde = i});
    const DiagramTree t = diagramTree(s.list(), 0);
    // The ten thousand loops and START.
    ASSERT_EQ(t.nodes.size(), 10001u);
    int depth = 0;
    // Climbs from the last node to the root at 0, one level per step, and so counts the nesting
    // without recursion.
    for (int n = 10000; n > 0; n = t.nodes[static_cast<std::size_t>(n)].parent)
        ++depth;
    EXPECT_EQ(depth, 10000);
    // Postorder puts children before parents, so the innermost loop comes first.
    EXPECT_EQ(t.postorder().front(), 10000);
}

} // namespace
} // namespace tok::compare
