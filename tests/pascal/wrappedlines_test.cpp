// Lines the "Tekst" dialog's memo wrapped: one typed line, one statement,
// through the command path, the file and the translator.
#include "document/diagramfile.h"
#include "editing/apply.h"
#include "pascal/translator.h"

#include "support/session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tok {
namespace {

using test::Session;
using C = MenuCommand;

// The block menu entry `c` on the selected block, with a text the memo
// showed as `lines`, `wrapped` saying where it wrapped.
void typed(Session &s, C c, std::vector<std::string> lines, std::vector<bool> wrapped)
{
    TBlok *sel = s.editor.selectedBlock();
    ASSERT_NE(sel, nullptr);
    ASSERT_TRUE(s.apply(command::MenuChoice{c, sel->serial}).done());
    ASSERT_TRUE(s.editor.pending);
    ASSERT_TRUE(s.apply(command::ConfirmText{std::move(lines), std::move(wrapped)}).done());
}

// The lines of the main program's body, between "begin" and the end.
std::vector<std::string> body(Editor &e)
{
    std::vector<std::string> code = emitPascal(e);
    return {code.begin() + 2, code.end()};
}

TEST(WrappedLines, EachKindContinuesItsTextOverTheWrap)
{
    struct Case {
        C entry;
        std::vector<std::string> lines;
        std::vector<bool> wrapped;
        std::vector<std::string> pascal;
    };
    const Case cases[] = {
        {C::prvi, {"a := b + ", "c", "d := 1"}, {true, false}, {"  a := b + c;", "  d := 1;"}},
        {C::unos, {"a, ", "b, ", "c"}, {true, true}, {"  readln(a, b, c);"}},
        {C::iznos, {"'x', ", "y"}, {true}, {"  writeln('x', y);"}},
        {C::pf, {"crtaj(1, ", "2)"}, {true}, {"  crtaj(1, 2);"}},
        {C::wpo, {"(i < n) and ", "ok"}, {true}, {"  while (i < n) and ok do", "  begin"}},
        {C::uslov, {"a ", "> b", "or c"}, {true, false}, {"  if a > b", "  or c then", "  begin"}},
        // Without wraps, each displayed line is a statement of its own, as before.
        {C::prvi, {"a := b + ", "c"}, {}, {"  a := b + ;", "  c;"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines[0]);
        Session s;
        typed(s, c.entry, c.lines, c.wrapped);
        EXPECT_EQ(body(s.editor), c.pascal);
        EXPECT_EQ(s.at(1).brred, static_cast<std::int64_t>(c.lines.size()));
    }
}

// The until condition lines up behind "until " line by typed line.
TEST(WrappedLines, UntilAndHeadingsAsTyped)
{
    Session s;
    ASSERT_TRUE(s.command(C::rpo));
    ASSERT_TRUE(s.command(C::prvi, {"i := i + 1"}));
    typed(s, C::rkr, {"(i > 10) ", "or done", "or (i < 0)"}, {true, false});
    EXPECT_EQ(body(s.editor), (std::vector<std::string>{"  repeat", "    i := i + 1;",
                                                        "  until (i > 10) or done",
                                                        "        or (i < 0);"}));
    s.apply(command::BackgroundPress{600, 40});
    s.apply(command::NewHeading{oblici::popr});
    ASSERT_TRUE(s.apply(command::ConfirmText{{"p; var i, ", "j: integer"}, {true}}).done());
    EXPECT_EQ(emitPascal(s.editor)[1], "procedure p; var i, j: integer;");
}

// Semicolons end a typed line; where the memo wrapped they are text.
TEST(WrappedLines, OnlyTheEndOfATypedLineLosesItsSemicolons)
{
    struct Case {
        std::vector<std::string> lines;
        std::vector<bool> wrapped;
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {{"writeln('a;", "b');;"}, {true}, {"writeln('a;", "b')"}},
        {{"x := 1", ";;"}, {true}, {"x := 1", ""}},
        {{"x := 1;", ";"}, {true}, {"x := 1", ""}},
        {{"x := 1;", "y := 2;"}, {}, {"x := 1", "y := 2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines[0] + c.lines[1]);
        Session s;
        typed(s, C::prvi, c.lines, c.wrapped);
        const TBlok &b = s.at(1);
        EXPECT_EQ(std::vector<std::string>(b.lines.begin(), b.lines.begin() + b.brred), c.stored);
    }
}

// Wraps come back from the file; a file that has none (written before wraps
// were kept, or by another writer) translates as it always did.
TEST(WrappedLines, TheFileKeepsThemAndOldFilesTranslateAsBefore)
{
    Session s;
    typed(s, C::prvi, {"a := b + ", "c"}, {true});
    std::vector<std::uint8_t> bytes = encodeDiagramBytes(s.editor);

    Session back;
    ASSERT_TRUE(readDiagramBytes(back.editor, bytes).ok());
    EXPECT_TRUE(back.at(1).wrapped[0]);
    EXPECT_EQ(body(back.editor), (std::vector<std::string>{"  a := b + c;"}));

    for (int i = 1; i <= 7; ++i)
        bytes[recordSize + i] = 0; // the statement's record as an older editor wrote it
    Session old;
    ASSERT_TRUE(readDiagramBytes(old.editor, bytes).ok());
    EXPECT_FALSE(old.at(1).wrapped[0]);
    EXPECT_EQ(body(old.editor), (std::vector<std::string>{"  a := b + ;", "  c;"}));
}

// Edited again, the block's text goes into the dialog as typed, so that the
// memo wraps it anew.
TEST(WrappedLines, EditingShowsTheTypedLines)
{
    Session s;
    typed(s, C::prvi, {"a := b + ", "c", "d := 1"}, {true});
    s.apply(command::EditText{s.at(1).serial});
    EXPECT_EQ(s.ui.dialogLines, (std::vector<std::string>{"a := b + c", "d := 1"}));
}

} // namespace
} // namespace tok
