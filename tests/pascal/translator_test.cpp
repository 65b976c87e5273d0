// The Pascal text of hand-built diagrams: each block carries exactly the
// fields the translator reads, with the positions the editor gives them; the
// first block of a branch hangs under the condition still open, as the
// editor's nodes do.
#include "pascal/translator.h"

#include "support/fakeui.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace tok {
namespace {

using test::FakeUi;
using K = oblici;

// Trailing fields can be left out: {K::prav, {"x := 1"}, 2} is a statement at position 2 with yes
// false and chy 0. A block given by kind and text alone stands at position 1.
struct B {
    oblici kind;
    std::vector<std::string> text = {};
    // Position handed to the editor's node. It is 1 for the first block of a diagram and starts
    // again at 1 in a condition's two branches.
    std::int64_t pos = 1;
    // Branch of a condition: true for the text after "then", false for the text after "else". It
    // has no meaning for blocks outside a condition.
    bool yes = false;
    // Branch number inside a case: a ctelo and the statements below it share one value, 1 for the
    // first branch and 2 for the second.
    std::int64_t chy = 0;
};

struct Doc {
    // Must stay declared before `editor`, which is initialised from it; members are built in order
    // of declaration and destroyed in reverse.
    FakeUi ui;
    Editor editor{ui};

    // Appends a diagram; the first one is the main program.
    Doc &diagram(const std::vector<B> &blocks)
    {
        auto list = std::make_unique<BlockList>();
        // Stack of the nodes of conditions (uslov) whose krajif has not come yet; the innermost is
        // at the back.
        std::vector<NestNode *> open;
        for (const B &b : blocks) {
            auto t = std::make_unique<TBlok>();
            t->oblik = b.kind;
            // The line count comes from the whole list, while the loop below copies at most six
            // texts. The diagrams built here stay well under that.
            t->brred = static_cast<std::int64_t>(b.text.size());
            for (std::size_t i = 0; i < b.text.size() && i < 6; ++i)
                t->lines[i] = b.text[i];
            // Only a block at position 1 gets a parent, and only while a condition is open. In the
            // plain if test both "m := a" and "m := b" have position 1, so both hang under the
            // condition's node, while its krajif at position 3 gets none. Start kinds also have
            // position 1 and are excluded by isStartKind.
            NestNode *parent = b.pos == 1 && !isStartKind(b.kind) && !open.empty() ? open.back() : nullptr;
            t->nest = editor.nodes.make(parent, b.pos, b.kind, b.yes);
            // The push comes after the block's own node is made, so an inner condition hangs under
            // the outer one and not under itself. A krajif without an open condition is let
            // through without popping.
            if (b.kind == K::uslov)
                open.push_back(t->nest);
            else if (b.kind == K::krajif && !open.empty())
                open.pop_back();
            t->chy = b.chy;
            list->push_back(std::move(t));
        }
        editor.diagrams.push_back(std::move(list));
        // Index of the newest diagram, so 0 after the first call and 1 after the second; it has to
        // move together with the push above.
        editor.lastDiagramIndex = static_cast<std::int64_t>(editor.diagrams.size()) - 1;
        return *this;
    }

    std::string pascal() { return joined(translateToPascal(editor)); }

    // A newline follows each line, the last one too, so trailing empty lines count in a
    // comparison: {"end.", ""} gives "end.\n\n" and {"end."} gives "end.\n". Comparing one string
    // also makes a failure print as a diff of lines.
    static std::string joined(const std::vector<std::string> &lines)
    {
        std::string s;
        for (const std::string &l : lines)
            s += l + "\n";
        return s;
    }
};

std::string text(const std::vector<std::string> &lines) { return Doc::joined(lines); }

// Keeps the default position 1, as the first block of a main program does.
const B start{K::krug, {"START"}};
const B end{K::krajp, {"END"}};

// The last character of the text gives way to a full stop, whatever it is. With no end block the
// last line is "begin", which becomes "begi.".
TEST(Translator, StartOnlyEndsWithTheLastLetterOfBeginReplaced)
{
    Doc d;
    d.diagram({start});
    EXPECT_EQ(d.pascal(), text({"program Primer(input,output);", "begi."}));
}

// The name is what follows " - " in the caption; the tests that set no caption get "Primer". The
// single statement keeps its "begin" and "end." because a group at column 0 is not folded.
TEST(Translator, ProgramLineCarriesTheDocumentName)
{
    Doc d;
    d.editor.caption = "Tokovnik - Zadatak";
    d.diagram({start, {K::prav, {"x := 1"}, 2}, {end.kind, {}, 3}});
    EXPECT_EQ(d.pascal(), text({"program Zadatak(input,output);", "begin", "  x := 1;", "end."}));
}

// A block with three lines gives three statements, and two input lines give two readln calls. The
// prav without text must not leave an empty statement behind.
TEST(Translator, StatementKindsGiveOneLinePerTextLine)
{
    Doc d;
    d.diagram({start,
               {K::prav, {"a := 1", "b := 2", "c := 3"}, 2},
               {K::ulaz, {"x", "y"}, 3},
               {K::izlaz, {"'zbir', x + y"}, 4},
               {K::func, {"pisi(a)"}, 5},
               {K::prav, {}, 6}, // no text, no line
               {K::krajp, {}, 7}});
    EXPECT_EQ(d.pascal(), text({"program Primer(input,output);", "begin", "  a := 1;", "  b := 2;",
                                "  c := 3;", "  readln(x);", "  readln(y);",
                                "  writeln('zbir', x + y);", "  pisi(a);", "end."}));
}

// A fold takes away the "begin" and "end" around a single statement and appends two empty lines,
// so the line count stays the same. Two folds here leave four empty lines after "end.". The
// statement before "else" also loses its semicolon.
TEST(Translator, IfThenElseWithOneStatementEachFoldsBothBranches)
{
    Doc d;
    d.diagram({start,
               {K::uslov, {"a > b"}, 2},
               {K::prav, {"m := a"}, 1, true},
               {K::prav, {"m := b"}, 1, false},
               {K::krajif, {}, 3},
               {K::krajp, {}, 4}});
    EXPECT_EQ(d.pascal(), text({"program Primer(input,output);", "begin", "  if a > b then",
                                "  m := a", "  else", "  m := b;", "end.", "", "", "", ""}));
}

// A fold needs exactly one line between "begin" and "end". The yes branch has none and the no
// branch has two, so nothing folds and no empty lines follow "end.".
TEST(Translator, EmptyYesBranchKeepsItsBeginAndEnd)
{
    Doc d;
    d.diagram({start,
               {K::uslov, {"a > b"}, 2},
               {K::prav, {"m := b"}, 1, false},
               {K::izlaz, {"m"}, 2, false},
               {K::krajif, {}, 3},
               {K::krajp, {}, 4}});
    EXPECT_EQ(d.pascal(), text({"program Primer(input,output);", "begin", "  if a > b then",
                                "  begin", "  end", "  else", "  begin", "    m := b;",
                                "    writeln(m);", "  end;", "end."}));
}

TEST(Translator, NestedIfThenElseInTheNoBranch)
{
    // The inner condition is the first "Ne" block itself; its own "Ne"
    // branch leaves the indentation where the outer one put it.
    Doc d;
    d.diagram({start,
               {K::uslov, {"a > 0"}, 2},
               {K::izlaz, {"'+'"}, 1, true},
               {K::uslov, {"a < 0"}, 1, false},
               {K::izlaz, {"'-'"}, 1, true},
               {K::izlaz, {"'0'"}, 1, false},
               {K::krajif, {}, 2, false},
               {K::krajif, {}, 3},
               {K::krajp, {}, 4}});
    // Three one-statement branches fold ('+', '-' and '0'), which gives the six empty lines at the
    // end. The outer no branch keeps its "begin" and "end" since it holds a whole inner condition.
    EXPECT_EQ(d.pascal(),
              text({"program Primer(input,output);", "begin", "  if a > 0 then", "  writeln('+')",
                    "  else", "  begin", "    if a < 0 then", "    writeln('-')", "    else",
                    "    writeln('0');", "  end;", "end.", "", "", "", "", "", ""}));
}

// One diagram with its expected text. The name becomes part of the test's name, so it must be
// unique and made of letters and digits only.
struct LoopCase {
    const char *name;
    std::vector<B> blocks;
    std::vector<std::string> expected;
};

class Loops : public testing::TestWithParam<LoopCase> {};

TEST_P(Loops, GiveTheirText)
{
    Doc d;
    d.diagram(GetParam().blocks);
    EXPECT_EQ(d.pascal(), text(GetParam().expected));
}

// Expected texts end in two empty lines per folded body. The first case has seven lines before
// folding: the "begin" and "end" around "i := i + 1" go, five lines remain and two empty ones
// follow. In the nested case the outer body holds two lines after the inner fold, so it stays as
// it is. Repeat bodies have no "begin" to fold, and the second line of an until condition is
// indented by eight: two for the loop and six for the width of "until ".
INSTANTIATE_TEST_SUITE_P(
    Bodies, Loops,
    testing::Values(
        LoopCase{"WhileWithOneStatementIsFolded",
                 {start, {K::wpetlja, {"i <= n"}, 2}, {K::prav, {"i := i + 1"}, 3},
                  {K::krajw, {}, 4}, {K::krajp, {}, 5}},
                 {"program Primer(input,output);", "begin", "  while i <= n do", "  i := i + 1;",
                  "end.", "", ""}},
        LoopCase{"ForWithTwoStatementsKeepsBeginEnd",
                 {start, {K::fpetlja, {"i := 1 to n"}, 2}, {K::prav, {"s := s + i"}, 3},
                  {K::izlaz, {"s"}, 4}, {K::krajf, {}, 5}, {K::krajp, {}, 6}},
                 {"program Primer(input,output);", "begin", "  for i := 1 to n do", "  begin",
                  "    s := s + i;", "    writeln(s);", "  end;", "end."}},
        LoopCase{"IfThenWithOneStatementIsFolded",
                 {start, {K::dauslov, {"x < 0"}, 2}, {K::prav, {"x := -x"}, 3},
                  {K::krajda, {}, 4}, {K::izlaz, {"x"}, 5}, {K::krajp, {}, 6}},
                 {"program Primer(input,output);", "begin", "  if x < 0 then", "  x := -x;",
                  "  writeln(x);", "end.", "", ""}},
        LoopCase{"NestedOneLineBodiesFoldOnlyTheInnermost",
                 {start, {K::wpetlja, {"a"}, 2}, {K::dauslov, {"b"}, 3}, {K::prav, {"c"}, 4},
                  {K::krajda, {}, 5}, {K::krajw, {}, 6}, {K::krajp, {}, 7}},
                 {"program Primer(input,output);", "begin", "  while a do", "  begin",
                  "    if b then", "    c;", "  end;", "end.", "", ""}},
        LoopCase{"MultiLineHeadsPutTheSuffixOnTheLastLine",
                 {start, {K::wpetlja, {"(i < n)", "and ok"}, 2}, {K::prav, {"i := i + 1"}, 3},
                  {K::prav, {"ok := i < 9"}, 4}, {K::krajw, {}, 5}, {K::krajp, {}, 6}},
                 {"program Primer(input,output);", "begin", "  while (i < n)", "  and ok do",
                  "  begin", "    i := i + 1;", "    ok := i < 9;", "  end;", "end."}},
        LoopCase{"RepeatWithATwoLineUntil",
                 {start, {K::rpetlja, {}, 2}, {K::prav, {"n := n - 1"}, 3},
                  {K::krajr, {"(n = 0)", "or stop"}, 4}, {K::izlaz, {"n"}, 5}, {K::krajp, {}, 6}},
                 {"program Primer(input,output);", "begin", "  repeat", "    n := n - 1;",
                  "  until (n = 0)", "        or stop;", "  writeln(n);", "end."}},
        LoopCase{"RepeatInsideWhile",
                 {start, {K::wpetlja, {"a"}, 2}, {K::rpetlja, {}, 3}, {K::prav, {"b"}, 4},
                  {K::krajr, {"c"}, 5}, {K::prav, {"d"}, 6}, {K::krajw, {}, 7}, {K::krajp, {}, 8}},
                 {"program Primer(input,output);", "begin", "  while a do", "  begin",
                  "    repeat", "      b;", "    until c;", "    d;", "  end;", "end."}}),
    [](const testing::TestParamInfo<LoopCase> &i) { return std::string(i.param.name); });

// A new branch head has pos 1 until the next layout puts it in sequence; the
// text must not depend on which of the two the document holds.
class CaseOf : public testing::TestWithParam<bool> {};

TEST_P(CaseOf, TwoBranchesAtTheIndentationOfCase)
{
    const bool laidOut = GetParam();
    Doc d;
    // Laid out, the branch blocks have positions 3 to 7; just inserted, they have 1, 2 and then 1,
    // 2, 3. The chy values are the same either way, and so is the expected text.
    d.diagram({start,
               {K::cuslov, {"izbor"}, 2},
               {K::ctelo, {"1"}, laidOut ? 3 : 1, false, 1},
               {K::izlaz, {"'jedan'"}, laidOut ? 4 : 2, false, 1},
               {K::ctelo, {"2, 3"}, laidOut ? 5 : 1, false, 2},
               {K::prav, {"a := 0"}, laidOut ? 6 : 2, false, 2},
               {K::prav, {"b := 0"}, laidOut ? 7 : 3, false, 2},
               {K::krajc, {}, 3},
               {K::krajp, {}, 4}});
    // The first branch has one statement and folds, hence the two empty lines at the end. The
    // second keeps its "begin" and "end", so two lines "  end;" follow each other: one closes the
    // branch, the other the case.
    EXPECT_EQ(d.pascal(),
              text({"program Primer(input,output);", "begin", "  case izbor of", "  1:",
                    "  writeln('jedan');", "  2, 3:", "  begin", "    a := 0;", "    b := 0;",
                    "  end;", "  end;", "end.", "", ""}));
}

INSTANTIATE_TEST_SUITE_P(BranchHeads, CaseOf, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &i) {
                             return i.param ? "LaidOut" : "JustInserted";
                         });

// Both the cuslov and its ctelo have position 1 with yes false, and in this fixture both hang
// under the open condition, since only uslov is pushed there. Only the cuslov may start the
// "else". The four empty lines come from folding "writeln(k)" and "k := 1;".
TEST(Translator, CaseInTheNoBranchOpensNoSecondElse)
{
    Doc d;
    d.diagram({start,
               {K::uslov, {"k > 0"}, 2},
               {K::izlaz, {"k"}, 1, true},
               {K::cuslov, {"k"}, 1, false},
               {K::ctelo, {"0"}, 1, false, 1},
               {K::prav, {"k := 1"}, 2, false, 1},
               {K::krajc, {}, 2, false},
               {K::krajif, {}, 3},
               {K::krajp, {}, 4}});
    EXPECT_EQ(d.pascal(),
              text({"program Primer(input,output);", "begin", "  if k > 0 then", "  writeln(k)",
                    "  else", "  begin", "    case k of", "    0:", "    k := 1;", "    end;",
                    "  end;", "end.", "", "", "", ""}));
}

// The word "procedure" goes before the first heading line only; the second line follows at column
// 0 as typed.
TEST(Translator, HeadingsOfOneAndTwoLines)
{
    Doc d;
    d.diagram({start, {K::func, {"pisi(5)"}, 2}, {K::func, {"zbir(1, 2, s)"}, 3},
               {K::krajp, {}, 4}});
    d.diagram({{K::popr, {"pisi(x: integer)"}}, {K::izlaz, {"x"}, 2}, {K::krajp, {}, 3}});
    d.diagram({{K::popr, {"zbir(a, b: integer;", "var s: integer)"}},
               {K::prav, {"s := a + b"}, 2},
               {K::krajp, {}, 3}});
    EXPECT_EQ(d.pascal(),
              text({"program Primer(input,output);", "procedure zbir(a, b: integer;",
                    "var s: integer)", "begin", "  s := a + b;", "end;",
                    "procedure pisi(x: integer);", "begin", "  writeln(x);", "end;", "begin",
                    "  pisi(5);", "  zbir(1, 2, s);", "end."}));
}

// Diagram 0 is the main program, so diagrams 3, 2 and 1 are printed between the program line and
// its "begin". The kind popr gives "procedure" and pofu gives "function". The function's
// one-statement body does not fold, because its "begin" is at column 0.
TEST(Translator, ProceduresComeNewestFirstAndAllBeforeTheMainProgram)
{
    Doc d;
    d.diagram({start, {K::prav, {"a"}, 2}, {K::krajp, {}, 3}});
    d.diagram({{K::popr, {"prva"}}, {K::krajp, {}, 2}});
    d.diagram({{K::pofu, {"druga: integer"}}, {K::prav, {"druga := 2"}, 2}, {K::krajp, {}, 3}});
    d.diagram({{K::popr, {"treca"}}, {K::krajp, {}, 2}});
    EXPECT_EQ(d.pascal(),
              text({"program Primer(input,output);", "procedure treca;", "begin", "end;",
                    "function druga: integer;", "begin", "  druga := 2;", "end;",
                    "procedure prva;", "begin", "end;", "begin", "  a;", "end."}));
}

// Slots beyond `brred` may still hold an old text; only the lines in use count.
TEST(Translator, HeadsWithoutLinesHaveAnEmptyText)
{
    Doc d;
    d.diagram({start, {K::wpetlja, {}, 2}, {K::prav, {}, 3}, {K::izlaz, {"x"}, 4},
               {K::krajw, {}, 5}, {K::krajp, {}, 6}});
    d.diagram({{K::popr, {}}});
    // Written after the diagrams are built, into the first slot of the blocks with a line count of
    // zero. If the translator read that slot, the old text would show up in the heading or after
    // "while".
    for (auto &list : d.editor.diagrams)
        for (auto &b : *list)
            if (b->brred == 0)
                b->lines[0] = "stari tekst";
    EXPECT_EQ(d.pascal(), text({"program Primer(input,output);", "procedure ;", "begin", "begin",
                                "  while  do", "  writeln(x);", "end.", "", ""}));
}

TEST(Translator, UnclosedDiagramGivesAnUnclosedProgram)
{
    Doc d;
    d.diagram({start, {K::wpetlja, {"true"}, 2}, {K::prav, {"a"}, 3}, {K::prav, {"b"}, 4}});
    // Without a krajw there is no "end" to fold with, and the final full stop replaces the
    // semicolon of the last statement.
    EXPECT_EQ(d.pascal(), text({"program Primer(input,output);", "begin", "  while true do",
                                "  begin", "    a;", "    b."}));
}

TEST(Translator, FoldsEveryGroupOfAHugeDocumentAndKeepsTheLineCount)
{
    // 20000 one-line while bodies: each fold must stay cheap.
    const int loops = 20000;
    // Loop i takes positions 2 + 3i to 4 + 3i, so the sequence has no gaps and the end block comes
    // at 60002.
    std::vector<B> blocks{start};
    for (int i = 0; i < loops; ++i) {
        blocks.push_back({K::wpetlja, {"a"}, 2 + 3 * i});
        blocks.push_back({K::prav, {"b" + std::to_string(i)}, 3 + 3 * i});
        blocks.push_back({K::krajw, {}, 4 + 3 * i});
    }
    blocks.push_back({K::krajp, {}, 2 + 3 * loops});
    Doc d;
    d.diagram(blocks);
    const std::vector<std::string> lines = translateToPascal(d.editor);
    // Three lines for the program line, "begin" and "end.", plus four per loop ("while", "begin",
    // the statement, "end"): 80003, the same as before folding.
    ASSERT_EQ(lines.size(), 3u + 4u * loops);
    for (int i = 0; i < loops; ++i) {
        ASSERT_EQ(lines[2 + 2 * i], "  while a do");
        ASSERT_EQ(lines[3 + 2 * i], "  b" + std::to_string(i) + ";");
    }
    EXPECT_EQ(lines[2 + 2 * loops], "end.");
    for (std::size_t i = 3 + 2 * loops; i < lines.size(); ++i)
        ASSERT_EQ(lines[i], "") << i;
}

// The passes as the words describe them, shifting the whole text up on every
// fold; the translator must give the same text without doing that.
std::string reference_trim(const std::string &s)
{
    // The first character goes whatever it is, and only then the spaces. So "  begin" gives
    // "begin" but "begin" gives "egin", which is why groups at column 0, such as procedure bodies,
    // are not folded.
    std::size_t at = s.empty() ? 0 : 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so a first letter of several bytes is
    // removed whole.
    while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80)
        ++at;
    while (at < s.size() && s[at] == ' ')
        ++at;
    return s.substr(at);
}

// Each line's block moves with it; a fold's line takes its statement's block;
// the empty lines shifted in at the end have none.
void referencePasses(std::vector<std::string> &lines, std::vector<BlockId> &blocks)
{
    // Needs at least one line, as the first step reads line n - 1. The count is fixed here because
    // folds move text but do not shorten the list.
    const std::int64_t n = static_cast<std::int64_t>(lines.size());
    // Reading past the end gives an empty line, which lets the shift below fetch line j + 2 for
    // the last two lines as well.
    auto get = [&](std::int64_t i) { return i < n ? lines[i] : std::string(); };
    auto block = [&](std::int64_t i) { return i < n ? blocks[i] : BlockId{0}; };
    auto put = [&](std::int64_t i, const std::string &s, BlockId b) {
        if (i < n) {
            lines[i] = s;
            blocks[i] = b;
        }
    };
    auto dropLast = [](std::string s) {
        // ASCII-only inputs here, so a byte is a character.
        if (!s.empty())
            s.pop_back();
        return s;
    };
    // Comes before the folds. They can move this line up to where a group's "end" is looked for,
    // and as "end." it no longer matches.
    put(n - 1, dropLast(get(n - 1)) + ".", block(n - 1));
    // One forward pass: a line just folded is not looked at again, even if the text moved into it
    // is itself a "begin". With the seven lines of a one-statement while, i runs to 3, which is
    // where its "begin" stands.
    for (std::int64_t i = 1; i <= n - 4; ++i) {
        const std::string t = reference_trim(get(i + 2));
        if (reference_trim(get(i)) == "begin" && (t == "end" || t == "end;")) {
            // The statement moves out by one indentation step, so "    x;" becomes "  x;". The
            // limit matters for lines shorter than two characters, where substr would throw.
            put(i, get(i + 1).substr(std::min<std::size_t>(2, get(i + 1).size())), block(i + 1));
            // Going upwards, each read is two lines ahead of the write, so it still finds the text
            // from before the shift.
            for (std::int64_t j = i + 1; j < n; ++j)
                put(j, get(j + 2), block(j + 2));
            put(n - 2, "", 0);
            put(n - 1, "", 0);
        }
    }
    // Runs after the folds, so that the line above "else" is the folded statement and loses its
    // semicolon. Run earlier, it would shorten the "end;" that the fold then removes, and "m :=
    // a;" would keep its semicolon before "else".
    for (std::int64_t i = 3; i <= n - 3; ++i)
        if (reference_trim(get(i)) == "else")
            put(i - 1, dropLast(get(i - 1)), block(i - 1));
}

// For texts without block numbers: all lines get 0 and the same passes run.
void referencePasses(std::vector<std::string> &lines)
{
    std::vector<BlockId> blocks(lines.size(), 0);
    referencePasses(lines, blocks);
}

TEST(TranslatorPasses, MatchTheLiteralPassesOnRandomTexts)
{
    // Besides real groups the list has near misses: "begin" at column 0, "  begin " with a space
    // after it, and empty or one-character lines that test the limits of trimming and cutting.
    const std::vector<std::string> pieces = {"begin", "  begin", "    begin", "end;", "  end;",
                                             "    end", "  end", "  else", "else", "    x;",
                                             "  y", "", " ", "z", "  begin ", "      w;"};
    // A fixed seed with plain remainders gives the same texts on every run and with every standard
    // library, so a reported round can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 3000; ++round) {
        // Between 1 and 24 lines, so texts too short for a fold or an "else" come up too, but not
        // an empty one, which the reference passes cannot take.
        std::vector<std::string> lines(1 + rng() % 24);
        for (auto &l : lines)
            l = pieces[rng() % pieces.size()];
        std::vector<std::string> expected = lines;
        referencePasses(expected);
        finishPascal(lines);
        ASSERT_EQ(text(lines), text(expected)) << "round " << round;
    }
}

TEST(TranslatorPasses, BlocksFollowTheirLinesOnRandomTexts)
{
    const std::vector<std::string> pieces = {"begin", "  begin", "end;", "  end;", "  end",
                                             "  else", "    x;", "  y", "", "z"};
    std::mt19937 rng(13);
    for (int round = 0; round < 3000; ++round) {
        Translation t;
        t.lines.resize(1 + rng() % 24);
        for (std::size_t i = 0; i < t.lines.size(); ++i) {
            t.lines[i] = pieces[rng() % pieces.size()];
            // About one line in five has no block; the others get a number of their own, 100 + i,
            // so a number that ends up on the wrong line is noticed.
            t.blocks.push_back(rng() % 5 ? static_cast<BlockId>(100 + i) : 0);
        }
        // Copied before finishTranslation changes `t` in place, so both sides start from the same
        // text and blocks.
        std::vector<std::string> lines = t.lines;
        std::vector<BlockId> blocks = t.blocks;
        referencePasses(lines, blocks);
        finishTranslation(t);
        ASSERT_EQ(text(t.lines), text(lines)) << "round " << round;
        ASSERT_EQ(t.blocks, blocks) << "round " << round;
    }
}

TEST(TranslatorPasses, CountCharactersNotBytes)
{
    // "Č" is two bytes; the passes remove and skip whole characters.
    std::vector<std::string> lines = {"p",  "a",    "  begin", "Čx;y", "  end;",
                                      "  x", "  yČ", "  else",  "z",    "wć"};
    // The fold cuts two characters, three bytes, from "Čx;y" and leaves ";y". The line before
    // "else" loses its whole "Č", and "wć" becomes "w.".
    finishPascal(lines);
    EXPECT_EQ(text(lines), text({"p", "a", ";y", "  x", "  y", "  else", "z", "w.", "", ""}));

    // The skipped first character need not be a space: "Čbegin" and "Čend" trim to "begin" and
    // "end", so the group folds.
    std::vector<std::string> column0 = {"p", "Čbegin", "  a;", "Čend", "x;"};
    finishPascal(column0);
    EXPECT_EQ(text(column0), text({"p", "a;", "x.", "", ""}));
}

// Whatever a damaged file or a half-finished edit leaves in the fields, the
// translation ends normally (the sanitizer build checks the accesses).
TEST(Translator, NeverFailsOnMalformedDiagrams)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 2000; ++round) {
        FakeUi ui;
        Editor editor{ui};
        const int diagrams = static_cast<int>(rng() % 4);
        for (int d = 0; d < diagrams; ++d) {
            if (rng() % 10 == 0) {
                editor.diagrams.push_back(nullptr);
                continue;
            }
            auto list = std::make_unique<BlockList>();
            const int blocks = static_cast<int>(rng() % 12);
            for (int i = 0; i < blocks; ++i) {
                if (rng() % 20 == 0) {
                    list->push_back(nullptr);
                    continue;
                }
                auto b = std::make_unique<TBlok>();
                b->oblik = static_cast<oblici>(rng() % 24);
                // Line counts from -3 to 8, below zero and above the six slots the fixture fills;
                // the next step puts in the extreme 64-bit values now and then.
                b->brred = static_cast<std::int64_t>(rng() % 12) - 3;
                if (rng() % 7 == 0)
                    b->brred = rng() % 2 ? INT64_MAX : INT64_MIN;
                // The index picks a byte, not a character: 0 and 1 are the two halves of "Č", so
                // some lines are not valid UTF-8.
                for (auto &l : b->lines)
                    l = rng() % 3 ? std::string(rng() % 4, "Čx; "[rng() % 4]) : "";
                b->chy = static_cast<std::int64_t>(rng() % 4) - 1;
                // About one block in eight is given no node; the others get positions from -1 to 2
                // without a parent, whatever their kind.
                if (rng() % 8 != 0)
                    b->nest = editor.nodes.make(nullptr, static_cast<std::int64_t>(rng() % 4) - 1,
                                                b->oblik, rng() % 2);
                list->push_back(std::move(b));
            }
            editor.diagrams.push_back(std::move(list));
        }
        const std::vector<std::string> lines = translateToPascal(editor);
        ASSERT_FALSE(lines.empty());
        // Only the beginning is compared, up to the closing parenthesis: when the program line is
        // also the last line, its semicolon gives way to the full stop.
        EXPECT_EQ(lines[0].rfind("program Primer(input,output)", 0), 0u);
    }
}

} // namespace
} // namespace tok
