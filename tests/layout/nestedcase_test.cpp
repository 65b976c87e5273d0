// A case inside the first branch of another case, built through the block
// menu: its branches are numbered from 1 like any case's. The whole document
// and its translation are the scenario nested_case_in_first_branch.
#include "layout/placeblocks.h"
#include "support/session.h"

#include <gtest/gtest.h>

namespace tok {
namespace {

using C = MenuCommand;

std::int64_t indexOf(test::Session &s, oblici kind, const std::string &text)
{
    auto &l = s.list();
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i]->oblik == kind && l[i]->lines[0] == text)
            return static_cast<std::int64_t>(i);
    ADD_FAILURE() << "no block " << text;
    return 0;
}

TEST(NestedCase, InnerBranchesAreNumberedFromOne)
{
    test::Session s;
    ASSERT_TRUE(s.command(C::cc, {"a"}));
    ASSERT_TRUE(s.command(C::nbl, {"1"}));
    ASSERT_TRUE(s.command(C::cc, {"b"}));
    ASSERT_TRUE(s.command(C::nbl, {"10"}));
    ASSERT_TRUE(s.command(C::prvi, {"p"}));
    s.select(indexOf(s, oblici::cuslov, "b"));
    ASSERT_TRUE(s.command(C::nbl, {"20"}));
    ASSERT_TRUE(s.command(C::prvi, {"q"}));
    ASSERT_TRUE(s.command(C::kc));
    s.select(indexOf(s, oblici::cuslov, "a"));
    ASSERT_TRUE(s.command(C::nbl, {"2"}));
    ASSERT_TRUE(s.command(C::prvi, {"r"}));
    ASSERT_TRUE(s.command(C::kc));

    for (int pass = 0; pass < 2; ++pass) {
        Sredi1Click(s.editor);
        EXPECT_EQ(s.at(indexOf(s, oblici::ctelo, "1")).chy, 1);
        EXPECT_EQ(s.at(indexOf(s, oblici::ctelo, "10")).chy, 1);
        EXPECT_EQ(s.at(indexOf(s, oblici::ctelo, "20")).chy, 2);
        EXPECT_EQ(s.at(indexOf(s, oblici::ctelo, "2")).chy, 2);
    }
}

} // namespace
} // namespace tok
