// Documents built by the editing commands themselves must come back from a
// file with the same structure: the parents the reader rebuilds are the ones
// insertion gave.
#include "document/diagramfile.h"

#include "fixtures.h"
#include "support/session.h"

#include <gtest/gtest.h>

namespace tok::test {
namespace {

using namespace tkv;

std::int64_t indexOf(const BlockList &list, const std::string &text)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->lines[0] == text)
            return static_cast<std::int64_t>(i);
    ADD_FAILURE() << "no block " << text;
    return 0;
}

TEST(InsertionRoundTrip, WhatTheCommandsBuildOpensWithTheSameStructure)
{
    Session s;
    auto select = [&](const std::string &text, std::int64_t d = 0) { s.select(indexOf(s.list(d), text), d); };

    ASSERT_TRUE(s.command(MenuCommand::elseuslov, {"a > 0"}));
    ASSERT_TRUE(s.command(MenuCommand::prvi, {"x := 1"}));        // yes branch
    select("a > 0");
    ASSERT_TRUE(s.command(MenuCommand::ne));
    ASSERT_TRUE(s.command(MenuCommand::iznos, {"y"}));
    select("a > 0");
    ASSERT_TRUE(s.command(MenuCommand::da));
    // A condition put at the head of the non-empty yes branch: "x := 1" now
    // follows a condition at its own depth, and still belongs to "a > 0".
    ASSERT_TRUE(s.command(MenuCommand::elseuslov, {"b > 0"}));
    ASSERT_TRUE(s.command(MenuCommand::prvi, {"z := 3"}));
    select("y");
    ASSERT_TRUE(s.command(MenuCommand::wpo, {"i < 3"}));
    ASSERT_TRUE(s.command(MenuCommand::unos, {"i"}));
    s.command(MenuCommand::wkr);
    s.select(count(s.list()) - 1); // the loop's end, last of the no branch
    s.command(MenuCommand::kraj_elseuslova);
    ASSERT_EQ(s.list().back()->oblik, oblici::krajif);
    ASSERT_TRUE(s.command(MenuCommand::prvi, {"posle"}));
    s.newSubDiagram(false, 500, 40, {"P(q)"});
    ASSERT_TRUE(s.command(MenuCommand::elseuslov, {"q"}));
    ASSERT_TRUE(s.command(MenuCommand::prvi, {"r"}));
    s.newSubDiagram(true, 800, 40, {"F: integer"});
    ASSERT_TRUE(s.command(MenuCommand::prvi, {"F := 1"}));
    ASSERT_EQ(s.editor.diagrams.size(), 3u);

    const std::int64_t x = indexOf(s.list(), "x := 1");
    const std::int64_t b = indexOf(s.list(), "b > 0");
    ASSERT_LT(b, x);
    ASSERT_EQ(s.at(x).nest->parent, s.at(indexOf(s.list(), "a > 0")).nest)
        << "insertion no longer builds the case this test is about";

    // Blocks made by insertion draw with Arial, loaded ones with the
    // interface font; everything else must agree.
    s.select(0);
    for (auto &d : s.editor.diagrams)
        for (auto &blk : *d)
            blk->font = BlockFont::interfaceFont;

    TempDir dir;
    const std::string path = dir.file("komande.tkv");
    ASSERT_TRUE(writeDiagramFile(s.editor, path).ok());
    FakeUi ui;
    Editor other{ui};
    ASSERT_TRUE(readDiagramFile(other, path).ok());
    EXPECT_EQ(describe(other, false), describe(s.editor, false));
}

} // namespace
} // namespace tok::test
