// "Uvezi Pascal...": a program read back into diagrams through the block
// menu, so that "Alg >> Pas" of the import gives its text again.
#include "document/diagramfile.h"
#include "document/documentcommands.h"
#include "editing/apply.h"
#include "editing/texthandover.h"
#include "model/blocktext.h"
#include "pascal/pascalimport.h"
#include "pascal/translator.h"

#include "support/documentdump.h"
#include "support/programs.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tok {
namespace {

using test::Session;

// The end string follows every line, the last one included, so an empty list gives an empty string
// and a single line still gets its terminator. shape() has to cut that last terminator off again.
std::string joined(const std::vector<std::string> &lines, const char *end = "\n")
{
    std::string s;
    for (const std::string &l : lines)
        s += l + end;
    return s;
}

// The translation without the empty lines the folds leave at its end.
std::string translationOf(Editor &e)
{
    std::vector<std::string> lines = translateToPascal(e);
    // Popping stops at the last line that has text, so an empty line further up still counts when
    // two translations are compared.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return joined(lines);
}

// A diagram as its blocks' kinds and typed texts: "uslov a > 0 / prav x := 1 / ...".
std::string shape(Editor &e, std::int64_t diagram)
{
    std::string s;
    // Blocks are written in the diagram's own order, and a branching structure shows up flat, with
    // its closing block as a block of its own. An if inside an if therefore ends in two krajif in
    // a row.
    for (const auto &b : e.diagram(diagram)) {
        if (!s.empty())
            s += " / ";
        s += kindName(b->oblik);
        const std::vector<std::string> typed = typedLines(*b);
        // krug and krajp are written by kind alone, whatever text they hold. For the others
        // joined() puts "|" after each typed line and erase() drops the final one: the lines "a"
        // and "b" become "a|b|" and then "a|b". The check for an empty list comes first because
        // size() - 1 would wrap around on an empty string.
        if (b->oblik != oblici::krug && b->oblik != oblici::krajp && !typed.empty())
            s += " " + joined(typed, "|").erase(joined(typed, "|").size() - 1);
    }
    return s;
}

std::string program(const std::string &body) { return "program t;\nbegin\n" + body + "\nend.\n"; }

TEST(PascalImport, EverySampleProgramComesBackAsItsOwnText)
{
    for (const test::SampleProgram &p : test::samplePrograms()) {
        SCOPED_TRACE(p.name);
        // The program is built in one session and read back in another, so the second translation
        // can come from nothing but the text.
        Session made;
        p.build(made);
        const std::string text = translationOf(made.editor);
        Session back;
        const PascalImport imported = importPascal(back.editor, text, "Primer");
        // The refusal is dereferenced only when the assertion fails, since gtest evaluates the
        // streamed message just then. A failure leaves the whole test, so the samples after it are
        // not tried.
        ASSERT_TRUE(imported.done()) << importRefusalText(*imported.refusal) << "\n" << text;
        EXPECT_EQ(translationOf(back.editor), text);
    }
}

// The example documents of the documentation, built through the block menu
// by tests/tools/exampledocs.cpp.
TEST(PascalImport, EveryExampleDocumentComesBackAsItsOwnText)
{
    const std::filesystem::path examples = std::filesystem::path(TOKOVNIK_TEST_DATA) / "../../docs/examples";
    // Counts the documents that were compared. A folder without a .tkv file would otherwise run
    // the loop without a single check and pass; the expectation after the loop turns that into a
    // failure.
    int seen = 0;
    // The iterator gives entries in no fixed order and does not enter subfolders. The order has no
    // effect here because both sessions are made anew for each document.
    for (const auto &entry : std::filesystem::directory_iterator(examples)) {
        if (entry.path().extension() != ".tkv")
            continue;
        SCOPED_TRACE(entry.path().string());
        ++seen;
        Session made;
        ASSERT_TRUE(readDiagramFile(made.editor, entry.path().string()).ok());
        const std::string text = translationOf(made.editor);
        Session back;
        const PascalImport imported = importPascal(back.editor, text, "Primer");
        ASSERT_TRUE(imported.done()) << importRefusalText(*imported.refusal) << "\n" << text;
        EXPECT_EQ(translationOf(back.editor), text);
    }
    EXPECT_GT(seen, 0) << "no example documents in " << examples;
}

// A program as a person writes it becomes diagrams; their translation is a
// program in the translator's own layout, which reads back to itself.
TEST(PascalImport, TheTranslationOfAnImportReadsBackToItself)
{
    const std::filesystem::path programs = std::filesystem::path(TOKOVNIK_TEST_DATA) / "../run/programs";
    for (const auto &entry : std::filesystem::directory_iterator(programs)) {
        if (entry.path().extension() != ".pas")
            continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        // Opened in binary mode, the file reaches the importer with its line ends as stored. The
        // extra parentheses around the first iterator keep the compiler from reading this line as
        // a function declaration.
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Session first;
        const PascalImport imported = importPascal(first.editor, source, "Primer");
        ASSERT_TRUE(imported.done()) << importRefusalText(*imported.refusal);
        const std::string text = translationOf(first.editor);
        Session back;
        ASSERT_TRUE(importPascal(back.editor, text, "Primer").done()) << text;
        // The hand-written source is not compared with anything, since its layout and comments do
        // not survive the import. The first translation is the fixed point: importing it must give
        // the same text again.
        EXPECT_EQ(translationOf(back.editor), text);
        // Stricter than the text comparison: the two documents must also agree in everything the
        // dump writes out.
        EXPECT_EQ(test::dumpDocument(back.editor), test::dumpDocument(first.editor));
    }
}

// One row of the table: a label for the failure trace, a complete program, and the expected
// shape() of diagram 0.
struct Drawn {
    const char *what;
    std::string source;
    std::string main; // the main program's blocks
};

// Statements as a person writes them, drawn as the blocks they stand for;
// and what is drawn translates again to a program of the same statements.
TEST(PascalImport, StatementsBecomeTheirBlocks)
{
    // The first case shows how a statement's form picks its block. readln and writeln with
    // arguments become ulaz and izlaz, while a bare writeln, write and read stay prav. P(1) and q
    // become func because the program declares p and Q; the match ignores case, and the call keeps
    // its own spelling. In the expected texts a bare "prav" is an empty statement standing in for
    // an empty branch or body, and "|" marks a line break kept from the source.
    const std::vector<Drawn> cases = {
        {"input, output, statements and calls",
         "procedure p(k: integer); begin end;\nprocedure Q; begin end;\n"
         "begin\n  readln(a, b); writeln('x = ', a:4); writeln; write(a); read(b);\n  P(1); q; x := a\nend.",
         "krug / ulaz a, b / izlaz 'x = ', a:4 / prav writeln / prav write(a) / prav read(b) / func P(1) / func q"
         " / prav x := a / krajp"},
        {"an else-if chain nests",
         program("if a then x := 1 else if b then x := 2\nelse x := 3"),
         "krug / uslov a / prav x := 1 / uslov b / prav x := 2 / prav x := 3 / krajif / krajif / krajp"},
        {"if-then, and if-then-else whose yes branch is empty",
         program("if a then begin x := 1; y := 2 end;\nif b then else z := 1"),
         "krug / dauslov a / prav x := 1 / prav y := 2 / krajda / uslov b / prav / prav z := 1 / krajif / krajp"},
        {"case with several labels a branch",
         program("case k of\n  1, 2: x := 1;\n  3..5, 9: begin x := 2; y := 3 end;\n  7: ;\nend"),
         "krug / cuslov k / ctelo 1, 2 / prav x := 1 / ctelo 3..5, 9 / prav x := 2 / prav y := 3 / ctelo 7 / prav"
         " / krajc / krajp"},
        {"loops, empty bodies kept as empty statements",
         program("for i := 10 downto 1 do s := s + i;\nwhile s > 0 do begin end;\nrepeat s := s - 1 until s < 0;\n"
                 "repeat until true"),
         "krug / fpetlja i := 10 downto 1 / prav s := s + i / krajf / wpetlja s > 0 / prav / krajw / rpetlja"
         " / prav s := s - 1 / krajr s < 0 / rpetlja / prav / krajr true / krajp"},
        {"nested begin and end, comments of every kind dropped",
         program("begin { a } begin x := 1 (* b (* nested *) *) end // c\nend;\n\n  y := 2 { d }"),
         "krug / prav x := 1 / prav y := 2 / krajp"},
        {"keywords in any case, doubled quotes, characters by their codes",
         "PROGRAM T; BEGIN\n  IF A THEN WriteLn('it''s', #13#10'x') ELSE Halt\nEND.",
         "krug / uslov A / izlaz 'it''s', #13#10'x' / prav Halt / krajif / krajp"},
        {"comments do not nest in Delphi's mode",
         "{$mode delphi}\nprogram t;\nbegin\n  x := 1 { a { b } ;\n  y := 2 (* c (* d *)\nend.",
         "krug / prav x := 1 / prav y := 2 / krajp"},
        {"a head over two lines keeps its lines, a statement over two is one line",
         program("while (a > 0) and\n      (b > 0) do\n  x := f(a,\n        b)"),
         "krug / wpetlja (a > 0) and|(b > 0) / prav x := f(a, b) / krajw / krajp"},
        {"a case in a case",
         program("case a of 1: case b of 1: x := 1; 2: x := 2 end; 2: y := 1 end"),
         "krug / cuslov a / ctelo 1 / cuslov b / ctelo 1 / prav x := 1 / ctelo 2 / prav x := 2 / krajc / ctelo 2"
         " / prav y := 1 / krajc / krajp"},
        {"a case goes first into a no branch, an if-then-else first into a case branch",
         program("if a then x := 1 else case k of 1: y := 1; 2: y := 2 end;\n"
                 "case k of 1: if b then y := 1 else y := 2; 2: y := 3 end"),
         "krug / uslov a / prav x := 1 / cuslov k / ctelo 1 / prav y := 1 / ctelo 2 / prav y := 2 / krajc / krajif"
         " / cuslov k / ctelo 1 / uslov b / prav y := 1 / prav y := 2 / krajif / ctelo 2 / prav y := 3 / krajc"
         " / krajp"},
    };
    for (const Drawn &c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        const PascalImport imported = importPascal(s.editor, c.source, "T");
        ASSERT_TRUE(imported.done()) << importRefusalText(*imported.refusal);
        // Only the main program's diagram is compared, so a case that declares routines says
        // nothing here about their diagrams.
        EXPECT_EQ(shape(s.editor, 0), c.main);
        // What the diagrams translate to reads back as the same diagrams.
        Session again;
        // The second import takes the translator's layout instead of the hand-written one. Both
        // must lead to the same shape, so extra begin and end pairs or comments in the source may
        // not leave a trace in the blocks.
        ASSERT_TRUE(importPascal(again.editor, translationOf(s.editor), "T").done());
        EXPECT_EQ(shape(again.editor, 0), c.main);
    }
}

TEST(PascalImport, RoutinesGetTheirDiagramsWithTheirDeclarationsInTheHeading)
{
    // The declarations are placed on purpose: uses, const and var a belong to the program, while
    // var k belongs to kvadrat. The first group must come back in imported.declarations, and k
    // must end up in the heading of its routine. Both comments have to disappear.
    const std::string source = "program Racun;\n"
                               "uses crt;\n"
                               "const N = 3; { tri }\n"
                               "function kvadrat(x: integer): integer;\n"
                               "var\n"
                               "  k: integer;   // privremeno\n"
                               "begin\n  k := x * x;\n  kvadrat := k\nend;\n"
                               "var a: integer;\n"
                               "procedure pisi(var b: integer);\nbegin writeln(kvadrat(b)) end;\n"
                               "begin\n  a := N;\n  pisi(a)\nend.\n";
    Session s;
    const PascalImport imported = importPascal(s.editor, source, "Racun");
    ASSERT_TRUE(imported.done()) << importRefusalText(*imported.refusal);
    EXPECT_EQ(imported.declarations,
              (std::vector<std::string>{"uses crt;", "const N = 3;", "var a: integer;"}));
    // One diagram for the main program and one for each of the two routines.
    ASSERT_EQ(s.editor.diagrams.size(), 3u);
    EXPECT_EQ(s.editor.caption, "Tokovnik - Racun");
    EXPECT_EQ(shape(s.editor, 0), "krug / prav a := N / func pisi(a) / krajp");
    // The newest diagram is translated first, so the first routine is the last made.
    EXPECT_EQ(shape(s.editor, 1), "popr pisi(var b: integer) / izlaz kvadrat(b) / krajp");
    // The text has no "|" although the next checks find several lines in the block. typedLines()
    // joins lines that were split by wrapping alone, so the heading reads as the one line it was
    // made from.
    EXPECT_EQ(shape(s.editor, 2),
              "pofu kvadrat(x: integer): integer; var k: integer / prav k := x * x / prav kvadrat := k / krajp");
    const TBlok &heading = *s.editor.diagram(2).front();
    // The heading's text, "kvadrat(x: integer): integer; var k: integer", is 44 characters long,
    // so it cannot fit in one line of at most 32 bytes.
    EXPECT_GT(heading.lineCount(), 1) << "the heading is wider than a line of the memo";
    for (int i = 0; i < heading.lineCount(); ++i)
        EXPECT_LE(heading.lines[static_cast<std::size_t>(i)].size(), 32u);
    // The program's own uses, const and var lines are absent from the translation; the import
    // hands them back only through declarations. Every statement ends in a semicolon here,
    // including the last one before an end, which the source leaves without.
    std::vector<std::string> expected = {"program Racun(input,output);",
                                         "function kvadrat(x: integer): integer; var k: integer;",
                                         "begin",
                                         "  k := x * x;",
                                         "  kvadrat := k;",
                                         "end;",
                                         "procedure pisi(var b: integer);",
                                         "begin",
                                         "  writeln(kvadrat(b));",
                                         "end;",
                                         "begin",
                                         "  a := N;",
                                         "  pisi(a);",
                                         "end."};
    std::vector<std::string> lines = translateToPascal(s.editor);
    // Cuts off what follows "end.", such as the empty lines of the folds. A translation that is
    // too short is padded with empty strings instead and fails the comparison.
    lines.resize(expected.size());
    EXPECT_EQ(lines, expected);
    // Laid out side by side from the left, the main program first, none over another.
    std::int64_t right = 0;
    // The order is the one on the drawing area, not that of the indices: main program, then
    // kvadrat (2), then pisi (1), as the routines stand in the source. Each diagram's leftmost
    // block must start strictly to the right of the widest reach of the one before. With right
    // starting at 0, the main program needs a left edge above 0.
    for (std::int64_t d : {0, 2, 1}) {
        std::int64_t left = INT64_MAX, r = 0;
        for (const auto &b : s.editor.diagram(d)) {
            left = std::min(left, b->Left);
            r = std::max(r, b->Left + b->Width);
        }
        EXPECT_GT(left, right) << "diagram " << d;
        right = r;
    }
}

struct Refused {
    const char *what;
    std::string source;
    // Both count from 1 and name the place where the refused construct begins, or where the text
    // stops making sense.
    int line, column;
};

// What the editor cannot draw is refused where it stands; nothing is built.
TEST(PascalImport, RefusalsNameTheirLineAndColumn)
{
    // Six lines of 32 bytes hold 192 bytes, so 200 letters overflow a block however they are
    // wrapped. The refusal names the start of the statement, not the letter at which the space
    // runs out.
    const std::string longText(200, 'a');
    // Columns count from the start of the source line. In the otherwise case "case k of " takes 10
    // characters and the two branches 11 each, so the word starts at column 33. Unclosed comments
    // and strings are reported at their opening character, a missing semicolon at the statement
    // that follows, and a program without an end at the position after its last byte.
    const std::vector<Refused> cases = {
        {"case with else", program("  case k of\n    1: x := 1;\n    2: x := 2\n  else x := 3\n  end"), 6, 3},
        {"case with otherwise", program("case k of 1: x := 1; 2: x := 2; otherwise x := 3 end"), 3, 33},
        {"a case of one branch", program("x := 0; case k of 1: x := 1 end"), 3, 9},
        {"goto", program("  x := 1;\n  goto 10"), 4, 3},
        {"a label section", "program t;\nlabel 10;\nbegin\nend.", 2, 1},
        {"a labelled statement", program("10: x := 1"), 3, 1},
        {"with", program("with r do x := 1"), 3, 1},
        {"a procedure inside a procedure",
         "program t;\nprocedure a;\n  procedure b;\n  begin end;\nbegin end;\nbegin\nend.", 3, 3},
        {"try and except", program("x := 1;\ntry x := 2 except end"), 4, 1},
        {"raise", program("  raise e"), 3, 3},
        {"a statement of more than six lines", program("x := 1;\n  writeln('" + longText + "')"), 4, 3},
        {"a heading of more than six lines",
         "program t;\nprocedure p;\nvar a, b, c, d, e, f, g, h, i, j, k, l, m: integer;\n"
         "  n, o, p, q, r, s, t, u, v, w, x, y, z: integer;\n  aa, bb, cc, dd, ee, ff, gg, hh, ii: integer;\n"
         "  jj, kk, ll, mm, nn, oo, pp, qq, rr: integer;\nbegin end;\nbegin\nend.",
         2, 1},
        {"characters a file cannot keep", program("x := 1;\n  writeln('Здраво')"), 4, 3},
        {"a tab in a string", program("  writeln('a\tb')"), 3, 13},
        {"a control character in a case label", program("case c of 'x\x01': x := 1; 'y': x := 2 end"), 3, 13},
        {"an unclosed comment", program("x := 1; { a\n"), 3, 9},
        {"a comment that nests in Free Pascal's own mode", program("  x := 1 { a { b } ;\n  y := 2"), 3, 10},
        {"an unclosed string", program("  writeln('a)"), 3, 11},
        {"a missing semicolon", program("x := 1\ny := 2"), 4, 1},
        {"a semicolon inside parentheses", program("  writeln('a' ; )"), 3, 15},
        {"a semicolon inside an until condition", program("repeat x := 1 until (a;)"), 3, 23},
        {"a unit", "unit u;\ninterface\nimplementation\nend.", 1, 1},
        {"the program does not end", "program t;\nbegin\n  x := 1;\n", 4, 1},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        // Gives the session a diagram and an unsaved change, so there is something that a refused
        // import could damage.
        ASSERT_TRUE(s.command(MenuCommand::prvi, {"stari"}));
        const std::string before = test::dumpDocument(s.editor);
        // Taken after the command above, whose own notices must not be counted against the import.
        const std::size_t notices = s.ui.changes.size();
        const PascalImport imported = importPascal(s.editor, c.source, "T");
        // Has to stop the test, since the lines below read the refusal without checking that there
        // is one.
        ASSERT_FALSE(imported.done());
        EXPECT_EQ(imported.refusal->at.line, c.line) << imported.refusal->reason;
        EXPECT_EQ(imported.refusal->at.column, c.column) << imported.refusal->reason;
        EXPECT_EQ(test::dumpDocument(s.editor), before);
        EXPECT_TRUE(s.editor.modified);
        EXPECT_EQ(s.editor.caption, newDocumentCaption);
        EXPECT_EQ(s.ui.changes.size(), notices) << "a change notice for the refused import";
    }
}

// The memo wraps at the last space that fits, or anywhere in a word wider
// than a line, and never lets a line hold more than a file keeps.
TEST(PascalImport, LongLinesAreWrappedAsTheMemoWrapsThem)
{
    // One text to wrap, the lines it must give, and the width the fake screen reports for a byte.
    struct Case {
        std::string typed;
        std::vector<std::string> lines;
        int pixels = 6; // a byte's width
    };
    // At 6 pixels a byte 31 characters fit the memo's width; at 3, 63 would,
    // but a file keeps 32.
    const std::string word40(40, 'w');
    // At 6 pixels 31 bytes take 186 and fit, while 32 take 192 and do not. "suma := suma + clan *
    // faktor - " is exactly 31 bytes with its final space, which stays on the first line. In the
    // last case the 32-byte limit falls just after the "+", so the break goes back to the space
    // before it and leaves a line of 31.
    const std::vector<Case> cases = {
        {"x := 1", {"x := 1"}},
        {"suma := suma + clan * faktor - ostatak", {"suma := suma + clan * faktor - ", "ostatak"}},
        {word40, {std::string(31, 'w'), std::string(9, 'w')}},
        {"a := " + word40, {"a := ", std::string(31, 'w'), std::string(9, 'w')}},
        {"a := b   c", {"a := b   c"}},
        {word40, {std::string(32, 'w'), std::string(8, 'w')}, 3},
        {"i := i + 1; j := j + 1; k := k + 1", {"i := i + 1; j := j + 1; k := k ", "+ 1"}, 3},
    };
    Session s;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Makes the width depend on the byte count alone, so the results do not vary with the
        // fonts of the machine. The lambda refers to c, an element of cases, which is declared
        // before s and outlives it.
        s.ui.measure = [&c](const std::string &t) { return static_cast<int>(t.size()) * c.pixels; };
        const BlockText text = wrapLikeMemo(c.typed, s.ui);
        EXPECT_EQ(text.lines, c.lines);
        std::string back;
        for (std::size_t i = 0; i < text.lines.size(); ++i) {
            back += text.lines[i];
            // Every break in these texts comes from wrapping, so each line but the last must be
            // marked as continued.
            EXPECT_EQ(text.wrapsAfter(i), i + 1 < text.lines.size());
        }
        // Wrapping may neither drop nor add a character, not even the space at which it breaks.
        EXPECT_EQ(back, c.typed);
    }
}

// The menu entry: the change prompt first, then the file dialog, then the
// import named after the file; a refused program is shown in a box and the
// work stays as it was.
TEST(PascalImport, MenuEntryAsksFirstAndNamesTheDocumentAfterItsFile)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tokovnik-import-test";
    std::filesystem::create_directories(dir);
    const std::string good = (dir / "zadatak.pas").string(), bad = (dir / "skok.pas").string();
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the import opens it.
    std::ofstream(good) << program("x := 1");
    std::ofstream(bad) << program("  goto 1");

    Session s;
    ASSERT_TRUE(s.command(MenuCommand::prvi, {"stari"}));
    const std::string before = test::dumpDocument(s.editor);
    // Cancelling the prompt must end the action before the file dialog, which is why no path is
    // queued for it.
    s.ui.expectMessage("Snimi promene u algoritmu", Answer::cancel);
    EXPECT_TRUE(UveziPascal1Click(s.editor).cancelled);
    EXPECT_EQ(test::dumpDocument(s.editor), before);

    s.ui.expectMessage("Snimi promene u algoritmu", Answer::no);
    // An empty path stands for a file dialog that was dismissed. Answering no to the prompt does
    // not discard the work by itself: the document and its modified mark must still be there
    // afterwards.
    s.ui.pascalPaths.push_back(std::nullopt);
    EXPECT_TRUE(UveziPascal1Click(s.editor).cancelled);
    EXPECT_EQ(test::dumpDocument(s.editor), before);
    EXPECT_TRUE(s.editor.modified);

    s.ui.expectMessage("Snimi promene u algoritmu", Answer::no);
    s.ui.pascalPaths.push_back(bad);
    s.ui.expectMessage("Program ne moze da se uveze, red 3, kolona 3: skok (goto) i oznake ne mogu da se nacrtaju"
                       " kao dijagram");
    EXPECT_FALSE(UveziPascal1Click(s.editor).done());
    EXPECT_EQ(test::dumpDocument(s.editor), before);

    s.ui.expectMessage("Snimi promene u algoritmu", Answer::no);
    // No file of this name was written, so the failure comes from reading it and the message gives
    // the system's reason instead of a position.
    s.ui.pascalPaths.push_back((dir / "nema.pas").string());
    s.ui.expectMessage("Datoteka " + (dir / "nema.pas").string() + " ne moze da se procita: nema takve datoteke ili foldera");
    EXPECT_FALSE(UveziPascal1Click(s.editor).done());
    EXPECT_EQ(test::dumpDocument(s.editor), before);

    s.ui.expectMessage("Snimi promene u algoritmu", Answer::no);
    s.ui.pascalPaths.push_back(good);
    EXPECT_TRUE(UveziPascal1Click(s.editor).done());
    // The name comes from zadatak.pas with its first letter raised, not from the program heading,
    // which says "t".
    EXPECT_EQ(s.editor.caption, "Tokovnik - Zadatak");
    EXPECT_EQ(shape(s.editor, 0), "krug / prav x := 1 / krajp");
    EXPECT_TRUE(s.editor.modified) << "the imported document is not saved yet";
    // Every message box announced above was shown, and the successful import added none of its own
    // to the queue.
    EXPECT_TRUE(s.ui.expected.empty());
    // A new document, as after "Novi": undo does not take the import apart.
    EXPECT_EQ(apply(s.editor, command::Undo{}).refusal, Refusal::nothingToUndo);
    // It has a name but no file: "Snimi" asks where, rather than write
    // over a "Zadatak.tkv" that may be another document.
    s.ui.savePaths.push_back(std::nullopt);
    EXPECT_FALSE(Snimi1Click(s.editor).done());
    // The queued answer was used up, which proves that the save dialog was opened.
    EXPECT_TRUE(s.ui.savePaths.empty());
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace tok
