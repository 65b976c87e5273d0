/*
 * Checks the list operations under the editor: opening and closing a gap in a diagram, moving the
 * selection, and finding the condition that a branch block belongs to. The fixture fills the
 * editor's lists by hand, without menu commands or layout, so each test sets exactly the indexes
 * it is about. Blocks refer to their loop head by list index (gde) but to their condition by node
 * pointer (nest->parent), which is why only gde has to be adjusted when blocks move.
 */
#include "model/diagramstore.h"
#include "support/fakeui.h"

#include <gtest/gtest.h>

namespace tok {
namespace {

struct Store : ::testing::Test {
    test::FakeUi ui;
    Editor editor{ui};

    // Creates any lists missing up to `diagram`. The returned reference outlives later additions,
    // because the list holds pointers and the block itself stays put.
    TBlok &add(std::int64_t diagram, oblici kind, std::int64_t gde = -1)
    {
        while (static_cast<std::int64_t>(editor.diagrams.size()) <= diagram)
            editor.diagrams.push_back(std::make_unique<BlockList>());
        auto b = std::make_unique<TBlok>();
        b->oblik = kind;
        b->gde = gde;
        b->nest = editor.nodes.make(nullptr, 1, kind, false);
        editor.diagrams[diagram]->push_back(std::move(b));
        return *editor.diagrams[diagram]->back();
    }
};

TEST_F(Store, OpenGapMovesLaterBlocksAndTheirHeads)
{
    add(0, oblici::krug);
    add(0, oblici::prav);
    add(0, oblici::wpetlja, -1); // 2
    add(0, oblici::prav, 1);      // 3: keeps gde 1, its head does not move
    add(0, oblici::prav, 3);      // 4: names the block at 3, which moves to 4
    TBlok *moved = editor.diagram(0)[4].get();
    TBlok *kept = editor.diagram(0)[3].get();

    // Slot 3 becomes null and the blocks at 3 and 4 move to 4 and 5. A gde of 3 or more must grow
    // with them, so 3 becomes 4, while 1 points above the gap and stays.
    openGap(editor.diagram(0), 3);

    auto &l = editor.diagram(0);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[3], nullptr);
    EXPECT_EQ(l[5].get(), moved);
    EXPECT_EQ(moved->gde, 4);
    EXPECT_EQ(l[4].get(), kept);
    EXPECT_EQ(kept->gde, 1);

    closeGap(l, 3);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(moved->gde, 3);
    EXPECT_EQ(kept->gde, 1);
}

TEST_F(Store, SelectionMovesBetweenDiagrams)
{
    TBlok &start = add(0, oblici::krug);
    add(0, oblici::prav);
    add(1, oblici::popr);
    TBlok &inProc = add(1, oblici::prav);
    selectBlock(editor, &start);
    EXPECT_TRUE(start.selektovan);
    EXPECT_EQ(editor.koja_lista, 0);
    EXPECT_EQ(editor.koje_mesto, 0);

    selectBlock(editor, &inProc);
    EXPECT_FALSE(start.selektovan);
    EXPECT_TRUE(inProc.selektovan);
    EXPECT_EQ(editor.koja_lista, 1);
    EXPECT_EQ(editor.koje_mesto, 1);
    EXPECT_EQ(editor.currentDiagram, editor.diagrams[1].get());
    EXPECT_EQ(editor.currentBlock, &inProc);

    // Clicking the selected block again keeps it selected.
    selectBlock(editor, &inProc);
    EXPECT_TRUE(inProc.selektovan);
    EXPECT_EQ(editor.selectedBlock(), &inProc);

    // A menu entry as sender only removes the selection; the indexes stay.
    selectBlock(editor, nullptr);
    EXPECT_FALSE(inProc.selektovan);
    EXPECT_EQ(editor.koja_lista, 1);
    EXPECT_EQ(editor.koje_mesto, 1);
    EXPECT_EQ(editor.currentBlock, &inProc);
}

TEST_F(Store, FindOpenerGuardsMissingCondition)
{
    add(0, oblici::krug);
    TBlok &cond = add(0, oblici::uslov);
    TBlok &inBranch = add(0, oblici::prav);
    inBranch.nest->parent = cond.nest;
    const BlockList &l = editor.diagram(0);
    EXPECT_EQ(findOpener(l, 2, inBranch), 1);
    // A start position beyond the three blocks is accepted and still finds the condition at 1.
    EXPECT_EQ(findOpener(l, 99, inBranch), 1);

    NodePool other;
    // This parent node comes from another pool, so no block in the list owns it and the search
    // must end with -1.
    inBranch.nest->parent = other.make(nullptr, 1, oblici::uslov, true);
    EXPECT_EQ(findOpener(l, 2, inBranch), -1);
    inBranch.nest->parent = nullptr;
    EXPECT_EQ(findOpener(l, 2, inBranch), -1);
}

} // namespace
} // namespace tok
