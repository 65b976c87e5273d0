// A case inside the first branch of another case, built through the block
// menu: its branches are numbered from 1 like any case's. The whole document
// and its translation are the scenario nested_case_in_first_branch.
#include "layout/placeblocks.h"
#include "support/session.h"

#include <gtest/gtest.h>

namespace tok {
namespace {

using C = MenuCommand;

TEST(NestedCase, InnerBranchesAreNumberedFromOne)
{
    test::Session s;
    ASSERT_TRUE(s.command(C::cc, {"a"}));
    ASSERT_TRUE(s.command(C::nbl, {"1"}));
    ASSERT_TRUE(s.command(C::cc, {"b"}));
    ASSERT_TRUE(s.command(C::nbl, {"10"}));
    ASSERT_TRUE(s.command(C::prvi, {"p"}));
    s.select(s.indexOfText("b", 0, oblici::cuslov));
    ASSERT_TRUE(s.command(C::nbl, {"20"}));
    ASSERT_TRUE(s.command(C::prvi, {"q"}));
    ASSERT_TRUE(s.command(C::kc));
    s.select(s.indexOfText("a", 0, oblici::cuslov));
    ASSERT_TRUE(s.command(C::nbl, {"2"}));
    ASSERT_TRUE(s.command(C::prvi, {"r"}));
    ASSERT_TRUE(s.command(C::kc));

    for (int pass = 0; pass < 2; ++pass) {
        Sredi1Click(s.editor);
        EXPECT_EQ(s.at(s.indexOfText("1", 0, oblici::ctelo)).chy, 1);
        EXPECT_EQ(s.at(s.indexOfText("10", 0, oblici::ctelo)).chy, 1);
        EXPECT_EQ(s.at(s.indexOfText("20", 0, oblici::ctelo)).chy, 2);
        EXPECT_EQ(s.at(s.indexOfText("2", 0, oblici::ctelo)).chy, 2);
    }
}

} // namespace
} // namespace tok
