// Whole algorithms built with the block menu as a user builds them,
// translated, completed with the declarations a person types into the code
// window, compiled with Free Pascal and run.
#include "document/documentcommands.h"
#include "editing/clipboard.h"
#include "pascal/clipboardpascal.h"
#include "pascal/pascalfile.h"
#include "pascal/translator.h"

#include "support/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tok {
namespace {

namespace fs = std::filesystem;
using test::Session;
using C = MenuCommand;

// Runs a command that must be enabled and must change the document.
void run(Session &s, MenuCommand c, std::vector<std::string> lines = {})
{
    // The two messages tell two failures apart: a disabled command returns false, while a refused
    // one runs but leaves the block count as it was. Each command sent through here must add
    // exactly one block. A failed ASSERT leaves only this helper, so the calling test goes on.
    const std::int64_t before = s.editor.blockCount();
    ASSERT_TRUE(s.command(c, std::move(lines))) << "command " << static_cast<int>(c) << " disabled";
    ASSERT_EQ(s.editor.blockCount(), before + 1) << "command " << static_cast<int>(c) << " refused";
}

// Marks the branch that the next block goes into. This does not go through run(), which would fail
// because marking a branch adds no block.
void choose(Session &s, MenuCommand daOrNe) { ASSERT_TRUE(s.command(daOrNe)); }

// What a person types into the code window: a line after the first line
// that starts with `after`.
void typeAfter(std::vector<std::string> &code, const std::string &after, const std::string &line)
{
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test. Indentation counts: "begin" does not find "  begin".
    auto at = std::find_if(code.begin(), code.end(),
                           [&](const std::string &l) { return l.rfind(after, 0) == 0; });
    ASSERT_NE(at, code.end()) << "no line starting with \"" << after << "\"";
    code.insert(at + 1, line);
}

// A file that cannot be opened reads as an empty string, so a program that left no output shows up
// as a mismatch and not as an error here.
std::string readAll(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Lets the shell take a path with spaces as one word. The path itself must not contain a single
// quote.
std::string quoted(const fs::path &p) { return "'" + p.string() + "'"; }

// Compiles `code` once and runs it for each input; returns the outputs.
class FreePascal {
public:
    // Starts from an empty folder, so an executable left by an earlier run cannot pass for a fresh
    // one. Two objects with the same name in one process share the folder and must not be alive
    // together.
    explicit FreePascal(const std::string &name)
        : dir_(fs::temp_directory_path()
               / ("tokovnik-pascal-" + std::to_string(::getpid()) + "-" + name))
    {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~FreePascal() { fs::remove_all(dir_); }

    // Empty when compiled; else the compiler's output.
    std::string compile(const std::vector<std::string> &code)
    {
        // Free Pascal names the executable after the source file, not after the program line. With
        // this fixed name the result is "program" whatever the translated program is called.
        const fs::path source = dir_ / "program.pas";
        const PascalFileResult written = writePascalFile(source.string(), code);
        if (!written.saved)
            return "cannot write the source: " + written.error;
        const fs::path log = dir_ / "fpc.log";
        // -FE puts the executable into the test's folder. The log is opened before 2>&1, so both
        // output streams end up in it and can be returned on failure.
        const std::string cmd = std::string("'") + TOKOVNIK_FPC + "' -v0 -FE" + quoted(dir_) + " "
            + quoted(source) + " > " + quoted(log) + " 2>&1";
        if (std::system(cmd.c_str()) != 0 || !fs::exists(dir_ / "program"))
            return "fpc failed:\n" + readAll(log);
        return {};
    }

    std::string run(const std::string &input)
    {
        const fs::path in = dir_ / "input.txt", out = dir_ / "output.txt";
        // The temporary stream is closed at the end of this statement, so the whole input is on
        // disk before the program starts reading it.
        std::ofstream(in, std::ios::binary) << input;
        const std::string cmd =
            quoted(dir_ / "program") + " < " + quoted(in) + " > " + quoted(out) + " 2>&1";
        // On POSIX this is the raw wait status, not the exit code: a program that ends with code 1
        // shows as "[exit 256]". The added mark makes the comparison with the expected output fail
        // even when the printed text was right.
        const int rc = std::system(cmd.c_str());
        std::string result = readAll(out);
        if (rc != 0)
            result += "[exit " + std::to_string(rc) + "]";
        return result;
    }

private:
    fs::path dir_;
};

// Puts a newline after every line, the empty ones too, so a comparison of two listings also checks
// how many empty lines stand at the end.
std::string listing(const std::vector<std::string> &code)
{
    std::string s;
    for (const std::string &l : code)
        s += l + "\n";
    return s;
}

// One execution: what the program gets on standard input and the exact text it must print, with
// the last newline.
struct Run {
    std::string input;
    std::string output;
};

// Compiles once and runs the same executable for each input. A skip or a failed ASSERT returns
// from this function only, so the tests compare the translated text before they call it, and that
// check holds without a compiler too.
void compileAndRun(const std::string &name, const std::vector<std::string> &code,
                   const std::vector<Run> &runs)
{
    // CMake leaves "<var>-NOTFOUND" where it found no fpc.
    const std::string fpcPath = TOKOVNIK_FPC;
    if (fpcPath.empty() || fpcPath.ends_with("NOTFOUND"))
        GTEST_SKIP() << "Free Pascal (fpc) was not found when the tests were configured; "
                        "the generated program is not compiled";
    FreePascal fpc(name);
    const std::string error = fpc.compile(code);
    ASSERT_EQ(error, "") << listing(code);
    for (const Run &r : runs)
        EXPECT_EQ(fpc.run(r.input), r.output) << "input: " << r.input << "\n" << listing(code);
}

std::string testName()
{
    return testing::UnitTest::GetInstance()->current_test_info()->name();
}

// The loop body is one block with two lines. Each line becomes a statement of its own, so the
// while needs begin and end around them.
TEST(RealPascal, FactorialWithWhile)
{
    Session s;
    run(s, C::unos, {"n"});
    run(s, C::prvi, {"f := 1", "i := 1"});
    run(s, C::wpo, {"i <= n"});
    run(s, C::prvi, {"f := f * i", "i := i + 1"});
    run(s, C::wkr);
    run(s, C::iznos, {"f"});
    run(s, C::kp);

    std::vector<std::string> code = translateToPascal(s.editor);
    EXPECT_EQ(listing(code),
              listing({"program Primer(input,output);", "begin", "  readln(n);", "  f := 1;",
                       "  i := 1;", "  while i <= n do", "  begin", "    f := f * i;",
                       "    i := i + 1;", "  end;", "  writeln(f);", "end."}));
    // 10! is 3628800, far beyond the 32767 that Free Pascal's default 16-bit integer can hold, so
    // the variables are longint.
    typeAfter(code, "program ", "var n, i, f: longint;");
    // For 0 the condition 1 <= 0 fails at once and f keeps its starting value 1.
    compileAndRun(testName(), code, {{"5\n", "120\n"}, {"0\n", "1\n"}, {"10\n", "3628800\n"}});
}

// The statements of a repeat stand between repeat and until without begin and end. A condition of
// two lines stays one condition: the second line is indented further, and the semicolon comes only
// after it.
TEST(RealPascal, EuclidWithRepeatAndATwoLineUntil)
{
    Session s;
    run(s, C::unos, {"a, b"});
    run(s, C::rpo);
    run(s, C::prvi, {"r := a mod b", "a := b", "b := r"});
    run(s, C::rkr, {"(b = 0)", "or (a = 1)"});
    run(s, C::iznos, {"a"});
    run(s, C::kp);

    std::vector<std::string> code = translateToPascal(s.editor);
    EXPECT_EQ(listing(code),
              listing({"program Primer(input,output);", "begin", "  readln(a, b);", "  repeat",
                       "    r := a mod b;", "    a := b;", "    b := r;", "  until (b = 0)",
                       "        or (a = 1);", "  writeln(a);", "end."}));
    typeAfter(code, "program ", "var a, b, r: integer;");
    // For 48 and 18 the pair (a, b) goes through (18, 12), (12, 6) and (6, 0), where b = 0 ends
    // the loop and 6 is printed.
    compileAndRun(testName(), code, {{"48 18\n", "6\n"}, {"17 5\n", "1\n"}, {"100 75\n", "25\n"}});
}

TEST(RealPascal, MaximumOfThreeWithIfThenElseAndIfThen)
{
    Session s;
    run(s, C::unos, {"a, b, c"});
    run(s, C::elseuslov, {"a > b"});
    // The new condition is the selected block at this point. Its place is kept because the blocks
    // of the first branch move the selection on, and the second branch has to start from the
    // condition again.
    const std::int64_t cond = s.editor.koje_mesto;
    run(s, C::prvi, {"m := a"}); // "Da" is marked at start
    s.select(cond);
    choose(s, C::ne);
    run(s, C::prvi, {"m := b"});
    run(s, C::kraj_elseuslova);
    run(s, C::uslov, {"c > m"});
    run(s, C::prvi, {"m := c"});
    run(s, C::kraj_uslova);
    run(s, C::iznos, {"m"});
    run(s, C::kp);

    std::vector<std::string> code = translateToPascal(s.editor);
    // There is no semicolon after "m := a", since Pascal does not allow one before else. Each of
    // the three branches holds a single statement and loses its begin and end. Those 3 * 2 lines
    // come back as the six empty ones at the end.
    EXPECT_EQ(listing(code),
              listing({"program Primer(input,output);", "begin", "  readln(a, b, c);",
                       "  if a > b then", "  m := a", "  else", "  m := b;", "  if c > m then",
                       "  m := c;", "  writeln(m);", "end.", "", "", "", "", "", ""}));
    typeAfter(code, "program ", "var a, b, c, m: integer;");
    // The inputs put the maximum in each of the three places. In 7 2 11, m is first 7 and the
    // second condition, 11 > 7, replaces it. The negative numbers show that nothing is compared
    // with zero.
    compileAndRun(testName(), code,
                  {{"3 9 4\n", "9\n"}, {"7 2 11\n", "11\n"}, {"5 1 2\n", "5\n"}, {"-4 -8 -6\n", "-4\n"}});
}

TEST(RealPascal, CaseMenu)
{
    Session s;
    run(s, C::unos, {"k"});
    run(s, C::cc, {"k"});
    // Each branch hangs from the selector, so its place is kept and selected again before the
    // second label is added.
    const std::int64_t selector = s.editor.koje_mesto;
    run(s, C::nbl, {"1"});
    run(s, C::iznos, {"'jedan'"});
    s.select(selector);
    run(s, C::nbl, {"2, 3"});
    run(s, C::iznos, {"'dva ili tri'"});
    run(s, C::prvi, {"k := k * 10"});
    run(s, C::kc);
    run(s, C::iznos, {"'kraj ', k"});
    run(s, C::kp);

    std::vector<std::string> code = translateToPascal(s.editor);
    // The branch for 1 has one statement and is folded, which leaves the two empty lines at the
    // end. The branch for 2, 3 has two statements and keeps its begin and end; the second "end;"
    // closes the case itself.
    EXPECT_EQ(listing(code),
              listing({"program Primer(input,output);", "begin", "  readln(k);", "  case k of",
                       "  1:", "  writeln('jedan');", "  2, 3:", "  begin",
                       "    writeln('dva ili tri');", "    k := k * 10;", "  end;", "  end;",
                       "  writeln('kraj ', k);", "end.", "", ""}));
    typeAfter(code, "program ", "var k: integer;");
    // 3 takes the second branch and comes out as 30. 7 matches no label, so the case does nothing
    // and k is printed as it was read.
    compileAndRun(testName(), code,
                  {{"1\n", "jedan\nkraj 1\n"}, {"3\n", "dva ili tri\nkraj 30\n"}, {"7\n", "kraj 7\n"}});
}

TEST(RealPascal, FunctionAndProcedureCalledFromTheMainProgram)
{
    Session s;
    // The first argument chooses the kind: true gives a function, false a procedure. The new
    // diagram becomes the current one, so the blocks that follow go into it.
    s.newSubDiagram(true, 400, 40, {"kvadrat(x: integer): integer"});
    const std::int64_t f = s.editor.koja_lista;
    run(s, C::prvi, {"kvadrat := x * x"});
    run(s, C::kp);

    s.newSubDiagram(false, 700, 40, {"red(n: integer)"});
    const std::int64_t p = s.editor.koja_lista;
    run(s, C::fpo, {"j := 1 to n"});
    run(s, C::pf, {"write('*')"});
    run(s, C::fkr);
    run(s, C::prvi, {"writeln"});
    run(s, C::kp);

    // Goes back to the main diagram, which is number 0, before its blocks are added. Without this
    // they would go into "red".
    s.select(0, 0);
    run(s, C::unos, {"a"});
    run(s, C::iznos, {"kvadrat(a)"});
    run(s, C::pf, {"red(a)"});
    run(s, C::kp);

    std::vector<std::string> code = translateToPascal(s.editor);
    // The diagram made later comes first in the text, so "red" stands before "kvadrat". The folded
    // body of the for loop leaves the two empty lines at the end.
    EXPECT_EQ(listing(code),
              listing({"program Primer(input,output);", "procedure red(n: integer);", "begin",
                       "  for j := 1 to n do", "  write('*');", "  writeln;", "end;",
                       "function kvadrat(x: integer): integer;", "begin", "  kvadrat := x * x;",
                       "end;", "begin", "  readln(a);", "  writeln(kvadrat(a));", "  red(a);",
                       "end.", "", ""}));
    EXPECT_EQ(f, 1);
    EXPECT_EQ(p, 2);
    typeAfter(code, "program ", "var a: integer;");
    // The loop variable is local to the procedure, so its declaration goes right after the
    // procedure's own header.
    typeAfter(code, "procedure red", "var j: integer;");
    // For 0 the loop from 1 to 0 does not run, and the bare writeln leaves an empty line after the
    // 0.
    compileAndRun(testName(), code, {{"3\n", "9\n***\n"}, {"0\n", "0\n\n"}});
}

TEST(RealPascal, PrimeTestWithALoopInsideABranch)
{
    // while inside the "Da" branch, if-then inside the while, if-then-else
    // output: the folds and the else of a nested structure must still compile.
    Session s;
    run(s, C::unos, {"n"});
    run(s, C::prvi, {"prost := n > 1"});
    run(s, C::elseuslov, {"n > 3"});
    const std::int64_t cond = s.editor.koje_mesto;
    run(s, C::prvi, {"d := 2"});
    run(s, C::wpo, {"prost and (d * d <= n)"});
    run(s, C::uslov, {"n mod d = 0"});
    run(s, C::prvi, {"prost := false"});
    run(s, C::kraj_uslova);
    run(s, C::prvi, {"d := d + 1"});
    run(s, C::wkr);
    // The while is closed before the condition is selected again, so "d := 0" goes into the other
    // branch and not into the loop.
    s.select(cond);
    choose(s, C::ne);
    run(s, C::prvi, {"d := 0"});
    run(s, C::kraj_elseuslova);
    run(s, C::elseuslov, {"prost"});
    const std::int64_t out = s.editor.koje_mesto;
    choose(s, C::da);
    run(s, C::iznos, {"n, ' je prost'"});
    s.select(out);
    choose(s, C::ne);
    run(s, C::iznos, {"n, ' nije prost'"});
    run(s, C::kraj_elseuslova);
    run(s, C::kp);

    std::vector<std::string> code = translateToPascal(s.editor);
    typeAfter(code, "program ", "var n, d: integer; prost: boolean;");
    // 1 and 2 pass by the loop. 9 and 49 are squares of primes: their only divisor in reach is 3
    // or 7, tested when d * d equals n, so the loop must still run on equality. 13 stops at d = 4,
    // because 16 > 13.
    compileAndRun(testName(), code,
                  {{"1\n", "1 nije prost\n"},
                   {"2\n", "2 je prost\n"},
                   {"9\n", "9 nije prost\n"},
                   {"13\n", "13 je prost\n"},
                   {"49\n", "49 nije prost\n"}});
}

// The text that goes onto the clipboard beside copied blocks is their
// Pascal: statements for blocks, a procedure for a procedure's diagram. Put
// into a program as a person would, it compiles and runs.
std::vector<std::string> clipboardLines(Session &s)
{
    // Something must have been copied first, because the clipboard is dereferenced without a
    // check. A newline at the very end of the text adds no empty line to the result.
    std::vector<std::string> code;
    std::istringstream text(pascalOfClipboard(*s.ui.clipboard));
    for (std::string line; std::getline(text, line);)
        code.push_back(line);
    return code;
}

TEST(RealPascal, TheClipboardTextOfACopiedLoopAndProcedure)
{
    Session s;
    s.newSubDiagram(false, 600, 40, {"kvadrat(k: integer)"});
    run(s, C::iznos, {"k * k"});
    run(s, C::kp);
    s.select(0);
    run(s, C::prvi, {"n := 5"});
    run(s, C::wpo, {"i < n"});
    const std::int64_t head = s.editor.koje_mesto;
    run(s, C::prvi, {"i := i + 1"});
    run(s, C::pf, {"kvadrat(i)"});
    run(s, C::wkr);
    run(s, C::iznos, {"'kraj'"});

    // Selecting the head of the loop copies everything down to its end, but neither "n := 5"
    // before it nor the output after it.
    s.select(head);
    ASSERT_TRUE(copySelected(s.editor));
    const std::vector<std::string> loop = clipboardLines(s);
    EXPECT_EQ(listing(loop), listing({"  while i < n do", "  begin", "    i := i + 1;", "    kvadrat(i);", "  end;"}));
    // The first block of diagram 1 stands for the whole procedure, so the copy has the header as
    // well as the body.
    s.select(0, 1);
    ASSERT_TRUE(copySelected(s.editor));
    const std::vector<std::string> procedure = clipboardLines(s);
    EXPECT_EQ(listing(procedure), listing({"procedure kvadrat(k: integer);", "begin", "  writeln(k * k);", "end;"}));

    // The procedure goes before the main begin, as Pascal requires, and the loop goes inside it.
    std::vector<std::string> code = {"program uzorak(input,output);", "var i, n: integer;"};
    code.insert(code.end(), procedure.begin(), procedure.end());
    code.insert(code.end(), {"begin", "  n := 3;"});
    code.insert(code.end(), loop.begin(), loop.end());
    code.push_back("end.");
    // Free Pascal sets global variables to zero, so i starts at 0. With n = 3 the procedure is
    // called with 1, 2 and 3 and prints their squares.
    compileAndRun(testName(), code, {{"", "1\n4\n9\n"}});
}

// The program line names the program after the document, whatever the file
// is called; the ".pas" file keeps the document's own name.
TEST(RealPascal, ProgramNameFromAnyFileName)
{
    // The path of the document, the name expected on the program line, and the expected name of
    // the ".pas" file.
    struct Case {
        std::string file;
        std::string program;
        std::string pascalFile;
    };
    // The program name must be a Pascal identifier. A space or a hyphen becomes an underscore, a
    // leading digit or a reserved word gets one in front, and "đ" becomes "dj". Cyrillic letters
    // and the emoji give one underscore each, while "ñ" gives "n". The name of 300 letters is cut
    // to 1 + 254 = 255. The file name changes only in its first letter, and only when that is a
    // plain Latin one.
    const Case cases[] = {
        {"/home/ana/moj rad.tkv", "Moj_rad", "Moj rad.pas"},
        {"/x/1abc.tkv", "_1abc", "1abc.pas"},
        {"/x/a-b.tkv", "A_b", "A-b.pas"},
        {"/x/zadatak", "Zadatak", "Zadatak.pas"},
        {"/x/čćžšđ.tkv", "cczsdj", "čćžšđ.pas"},
        {"/x/begin.tkv", "_Begin", "Begin.pas"},
        {"/x/жи ñ😀.tkv", "___n_", "жи ñ😀.pas"},
        {"/x/" + std::string(300, 'q') + ".tkv", "Q" + std::string(254, 'q'),
         "Q" + std::string(299, 'q') + ".pas"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Session s;
        // Both names are taken from the caption, so setting it is enough and no document has to be
        // saved under these names.
        s.editor.caption = captionPrefix + documentNameOf(c.file);
        run(s, C::iznos, {"'radi'"});
        run(s, C::kp);
        EXPECT_EQ(pascalFileName(s.editor), c.pascalFile);
        const std::vector<std::string> code = translateToPascal(s.editor);
        // Stops the test here if there is no text, because the next check reads the first line.
        ASSERT_FALSE(code.empty());
        EXPECT_EQ(code[0], "program " + c.program + "(input,output);");
        // Each name goes through the compiler, which shows that it is accepted as an identifier.
        // The program only prints a constant, so no declarations have to be typed in.
        compileAndRun(testName(), code, {{"", "radi\n"}});
    }
}

} // namespace
} // namespace tok
