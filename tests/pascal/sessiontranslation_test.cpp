// Translations of documents made through the editor itself, with the
// fields its commands and its layout leave behind.
#include "pascal/translator.h"

#include "editing/texthandover.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tok {
namespace {

using test::Session;
using C = MenuCommand;

std::string listing(const std::vector<std::string> &lines)
{
    std::string s;
    for (const std::string &l : lines)
        s += l + "\n";
    return s;
}

void run(Session &s, MenuCommand c, std::vector<std::string> lines = {})
{
    const std::int64_t before = s.editor.blockCount();
    ASSERT_TRUE(s.command(c, std::move(lines)));
    ASSERT_EQ(s.editor.blockCount(), before + 1) << "command " << static_cast<int>(c) << " refused";
}

// Double click (or Space) on the block, then OK with `lines`.
void editText(Session &s, std::int64_t index, std::vector<std::string> lines, std::int64_t diagram = 0)
{
    s.select(index, diagram);
    editBlockText(s.editor, s.at(index, diagram));
    ASSERT_TRUE(OKClick(s.editor, std::move(lines)).done());
}

TEST(SessionTranslation, NewDocument)
{
    Session s;
    EXPECT_EQ(listing(translateToPascal(s.editor)),
              listing({"program Primer(input,output);", "begi."}));
}

TEST(SessionTranslation, StartStatementEnd)
{
    Session s;
    run(s, C::prvi, {"x := 1;"}); // the dialog drops the ";"
    run(s, C::kp);
    EXPECT_EQ(listing(translateToPascal(s.editor)),
              listing({"program Primer(input,output);", "begin", "  x := 1;", "end."}));
}

TEST(SessionTranslation, IfThenElseWithOneStatementABranch)
{
    Session s;
    run(s, C::elseuslov, {"a > b"});
    run(s, C::prvi, {"m := a"});
    s.select(1);
    ASSERT_TRUE(s.command(C::ne));
    run(s, C::prvi, {"m := b"});
    run(s, C::kraj_elseuslova);
    run(s, C::kp);
    EXPECT_EQ(listing(translateToPascal(s.editor)),
              listing({"program Primer(input,output);", "begin", "  if a > b then", "  m := a",
                       "  else", "  m := b;", "end.", "", "", "", ""}));
}

TEST(SessionTranslation, JustInsertedCaseBranchHeadOpensNoElse)
{
    Session s;
    run(s, C::unos, {"k"});
    run(s, C::cc, {"k"});
    run(s, C::nbl, {"1"});
    // Until the next layout the new head looks like the first block of a
    // "Ne" branch.
    const TBlok &head = s.at(3);
    ASSERT_EQ(head.oblik, oblici::ctelo);
    ASSERT_EQ(head.nest->pos, 1);
    ASSERT_FALSE(head.nest->yesBranch);
    EXPECT_EQ(listing(translateToPascal(s.editor)),
              listing({"program Primer(input,output);", "begin", "  readln(k);", "  case k of",
                       "  1:", "  begi."}));
}

TEST(SessionTranslation, TextEditedAwayLeavesAnEmptyHead)
{
    Session s;
    run(s, C::wpo, {"i < n"});
    run(s, C::prvi, {"i := i + 1"});
    run(s, C::wkr);
    run(s, C::kp);
    s.newSubDiagram(false, 500, 40, {"p(x: integer)"});
    run(s, C::kp);
    editText(s, 1, {});
    editText(s, 0, {}, 1);
    ASSERT_EQ(s.at(1).brred, 0);
    EXPECT_EQ(listing(translateToPascal(s.editor)),
              listing({"program Primer(input,output);", "procedure ;", "begin", "end;", "begin",
                       "  while  do", "  i := i + 1;", "end.", "", ""}));
}

TEST(SessionTranslation, LeavesTheDocumentAsItWas)
{
    Session s;
    run(s, C::prvi, {"a"});
    s.newSubDiagram(true, 500, 40, {"f: integer"});
    s.select(1);
    s.editor.modified = false;
    translateToPascal(s.editor);
    EXPECT_FALSE(s.editor.modified);
    EXPECT_EQ(s.editor.koja_lista, 0);
    EXPECT_EQ(s.editor.koje_mesto, 1);
    EXPECT_TRUE(s.at(1).selektovan);
    EXPECT_FALSE(s.at(0, 1).selektovan);
}

} // namespace
} // namespace tok
