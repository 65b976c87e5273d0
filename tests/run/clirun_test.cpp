// tokovnik-cli run as a teacher runs it: documents built through the block
// menu and saved, declarations and input from files, output on stdout,
// compiler errors on stderr naming their blocks, and the exit codes.
#include "document/diagramfile.h"
#include "support/programs.h"
#include "waiting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "run/debugsession.h"

#include <gtest/gtest.h>


#include <string>
#include <vector>

namespace tok {
namespace {

// The path is fixed at build time, so the tests start the tool from the build tree. That also lets
// it start when a test replaces PATH.
const QString cli = QStringLiteral(TOKOVNIK_BUILD_DIR "/src/cli/tokovnik-cli");

// code stays -1 until the tool exits normally, which sets it apart from the codes 0 to 4 that the
// tests expect.
struct Result {
    int code = -1;
    std::string out, err;
};

// Runs the tool to its end and collects both streams. A tool that cannot start, or still runs
// after 120 seconds, comes back as code -1 with empty texts, so a test sees a failed comparison
// instead of hanging.
Result runCli(const QStringList &args, const QString &workingDir)
{
    QProcess p;
    p.setWorkingDirectory(workingDir);
    p.start(cli, args);
    Result r;
    // Closing the pipe gives the child end of file on its standard input, so a read from it cannot
    // wait for keys that never come.
    p.closeWriteChannel();
    // On this early return the destructor of p kills a tool that is still running.
    if (!p.waitForFinished(120000))
        return r;
    // After a crash exitCode() means nothing, so it is replaced by -1.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

// ASSERT_TRUE needs a function that returns void. Its failure leaves this helper but not the
// calling test. Opening with WriteOnly empties an existing file, so a test can reuse a name for
// its next text.
void writeText(const QString &path, const std::string &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

// Each line gets its newline, the last one too: {"a", "b"} becomes "a\nb\n". An empty list gives
// an empty text, and so an empty file.
std::string joined(const std::vector<std::string> &lines)
{
    std::string s;
    for (const std::string &l : lines)
        s += l + "\n";
    return s;
}

// GoogleTest makes a new fixture object for each test, so each starts with an empty folder of its
// own, which is removed when the object goes.
class CliRun : public testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString &name) { return dir.filePath(name); }

    // Saves the document of `build` as NAME.tkv.
    QString save(const std::string &name, void (*build)(test::Session &))
    {
        // The session lives only as long as this call; what the tool later reads is the saved
        // file.
        test::Session s;
        build(s);
        const QString file = path(QString::fromStdString(name) + ".tkv");
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. After
        // a failed write the path is still returned.
        EXPECT_TRUE(writeDiagramFile(s.editor, file.toStdString()).ok());
        return file;
    }

    // Nothing but what the test wrote stays in the folder.
    void expectNothingLeftBehind(const QStringList &written)
    {
        // The lists are compared in order, and QDir sorts by name by default, so the caller must
        // give the names sorted: deklaracije.txt, greska.tkv, ulaz.txt.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), written);
    }
};

TEST_F(CliRun, BlockMenuProgramsPrintTheirOutput)
{
    TOKOVNIK_NEEDS_FPC();
    for (const test::SampleProgram &p : test::samplePrograms()) {
        const QString file = save(p.name, p.build);
        // Both text files keep their names from one sample to the next and are overwritten, while
        // each document is named after its sample.
        writeText(path("deklaracije.txt"), joined(p.declarations));
        writeText(path("ulaz.txt"), p.input);
        const Result r = runCli({QStringLiteral("run"), file, QStringLiteral("--declarations"),
                                 path("deklaracije.txt"), QStringLiteral("--input"), path("ulaz.txt")},
                                dir.path());
        EXPECT_EQ(r.code, 0) << p.name << "\n" << r.err;
        EXPECT_EQ(r.out, p.output) << p.name;
        EXPECT_EQ(r.err, "") << p.name;
        // Removing the document on each pass leaves just the two text files for the listing after
        // the loop.
        QFile::remove(file);
    }
    expectNothingLeftBehind({QStringLiteral("deklaracije.txt"), QStringLiteral("ulaz.txt")});
}

TEST_F(CliRun, CompilerErrorsNameTheirBlocks)
{
    TOKOVNIK_NEEDS_FPC();
    const QString file = save("greska", test::buildUndeclaredVariable);
    // n is declared and s is not, so the input block compiles and the errors fall on blocks 2 and
    // 3, where s is used.
    writeText(path("deklaracije.txt"), "var n: integer;\n");
    writeText(path("ulaz.txt"), "4\n");
    const Result r = runCli({QStringLiteral("run"), file, QStringLiteral("--declarations"),
                             path("deklaracije.txt"), QStringLiteral("--input"), path("ulaz.txt")},
                            dir.path());
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    const std::string f = file.toStdString();
    const std::string notFound = "Greska: Nepoznato ime \"s\" (nije deklarisano ili je pogresno napisano)\n";
    // One line for each block that uses the unknown name, then a closing count that names the file
    // but no block. The whole text is compared, so a change in order or wording shows up here.
    EXPECT_EQ(r.err, f + ": dijagram 0, blok 2 (Prav, \"s := n * 2\"): " + notFound + f
                   + ": dijagram 0, blok 3 (Iznos, \"s\"): " + notFound + f
                   + ": Greska: Broj gresaka: 2; prevodjenje se prekida\n");

    // Without the declaration the first error is on the input block.
    const Result bare = runCli({QStringLiteral("run"), file}, dir.path());
    // The compiler's errors give exit code 2 whether or not a declarations file was passed.
    EXPECT_EQ(bare.code, 2);
    // Just the first line is compared, as later blocks add errors of their own.
    EXPECT_EQ(bare.err.substr(0, bare.err.find('\n')),
              f + ": dijagram 0, blok 1 (Unos, \"n\"): Greska: Nepoznato ime \"n\" (nije deklarisano ili je pogresno "
                  "napisano)");

    // A typed line is named by its line, and a message of fpc's that has no
    // Serbian words stays in English.
    writeText(path("deklaracije.txt"), "var n: integer;\n  s: set of integer;\n");
    // The faulty set stands on the second line of the declarations file, yet the message says red
    // 3: the number is not counted from the top of that file.
    const Result typed = runCli({QStringLiteral("run"), file, QStringLiteral("--declarations"),
                                 path("deklaracije.txt")}, dir.path());
    EXPECT_EQ(typed.code, 2);
    EXPECT_EQ(typed.err.substr(0, typed.err.find('\n')),
              f + ": red 3: Greska: illegal type declaration of set elements") << typed.err;
    expectNothingLeftBehind({QStringLiteral("deklaracije.txt"), QStringLiteral("greska.tkv"), QStringLiteral("ulaz.txt")});
}

TEST_F(CliRun, EndlessLoopIsKilledAtTheTimeLimit)
{
    TOKOVNIK_NEEDS_FPC();
    const QString file = save("petlja", test::buildEndlessLoop);
    writeText(path("deklaracije.txt"), "var x: longint;\n");
    // The limit takes fractions of a second. Half a second is far below the 120 seconds of runCli,
    // so the tool must end the loop itself for the code to be 3.
    const Result r = runCli({QStringLiteral("run"), file, QStringLiteral("--declarations"),
                             path("deklaracije.txt"), QStringLiteral("--timeout"), QStringLiteral("0.5")},
                            dir.path());
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err, "tokovnik-cli: " + file.toStdString() + ": Program je prekinut posle 0.5 s.\n");
}

// build is a plain function pointer, so the lambdas given for it must capture nothing.
struct Failing {
    const char *name;
    void (*build)(test::Session &);
    std::string declarations;
    std::string input;
    std::string faulty; // the label of the block the error is on
    std::string explained;
};

TEST_F(CliRun, RuntimeErrorsAreExplainedOnTheirBlocks)
{
    TOKOVNIK_NEEDS_FPC();
    // These programs compile and fail only while running. Blocks are counted from START as 0, so
    // the first one a lambda adds is block 1.
    const std::vector<Failing> cases = {
        {"deljenje",
         [](test::Session &s) {
             // The input "7 0" gives a = 7 and b = 0, so reading succeeds and the division in
             // block 2 fails.
             test::step(s, MenuCommand::unos, {"a, b"});
             test::step(s, MenuCommand::iznos, {"a div b"});
             test::step(s, MenuCommand::kp);
         },
         "var a, b: integer;\n", "7 0\n", "dijagram 0, blok 2 (Iznos, \"a div b\")", "Deljenje nulom (greska 200)"},
        {"opseg",
         [](test::Session &s) {
             // i becomes 6 while the array ends at 5. {$R+} in the declarations is needed, since
             // Free Pascal does not check ranges by default.
             test::step(s, MenuCommand::unos, {"i"});
             test::step(s, MenuCommand::prvi, {"a[i] := 1"});
             test::step(s, MenuCommand::kp);
         },
         "{$R+}\nvar a: array[1..5] of integer; i: integer;\n", "6\n", "dijagram 0, blok 2 (Prav, \"a[i] := 1\")",
         "Vrednost je van opsega (indeks niza ili vrednost van granica svog tipa) (greska 201)"},
        {"tekst",
         [](test::Session &s) {
             // Here the read itself fails, so the error belongs to block 1 and the output block is
             // never reached.
             test::step(s, MenuCommand::unos, {"n"});
             test::step(s, MenuCommand::iznos, {"n * 2"});
             test::step(s, MenuCommand::kp);
         },
         "var n: integer;\n", "abc\n", "dijagram 0, blok 1 (Unos, \"n\")",
         "Na ulazu je tekst koji nije broj, a ocekuje se broj (greska 106)"},
        {"prekoracenje",
         [](test::Session &s) {
             // 20! is 2432902008176640000 and fits in int64, but 21! is above 9223372036854775807,
             // so the product fails at i = 21, before the loop reaches 25. {$Q+} turns that
             // overflow into a runtime error.
             test::step(s, MenuCommand::prvi, {"f := 1"});
             test::step(s, MenuCommand::fpo, {"i := 1 to 25"});
             test::step(s, MenuCommand::prvi, {"f := f * i"});
             test::step(s, MenuCommand::fkr);
             test::step(s, MenuCommand::iznos, {"f"});
             test::step(s, MenuCommand::kp);
         },
         "{$Q+}\nvar f: int64; i: integer;\n", "", "dijagram 0, blok 3 (Prav, \"f := f * i\")",
         "Prekoracenje: rezultat racuna je prevelik za svoj tip (greska 215)"},
    };
    for (const Failing &c : cases) {
        const QString file = save(c.name, c.build);
        writeText(path("deklaracije.txt"), c.declarations);
        writeText(path("ulaz.txt"), c.input);
        const Result r = runCli({QStringLiteral("run"), file, QStringLiteral("--declarations"),
                                 path("deklaracije.txt"), QStringLiteral("--input"), path("ulaz.txt")},
                                dir.path());
        // Code 4 marks a program that failed while running, apart from 2 for compiler errors and 3
        // for the time limit.
        EXPECT_EQ(r.code, 4) << c.name;
        // Its explanation alone: the program's report with its addresses is no part of it.
        EXPECT_EQ(r.err, file.toStdString() + ": " + c.faulty + ": " + c.explained + "\n") << c.name;
        QFile::remove(file);
    }
}

// err is the beginning of the expected message; an empty one means that just the exit code and the
// empty stdout are checked.
struct BadLine {
    QStringList args;
    int code;
    std::string err;
};

TEST_F(CliRun, BadCommandLinesAndMissingFiles)
{
    const QString file = save("zbir", test::samplePrograms().front().build);
    // The saved document is a good one, so in the cases that use it the option is the sole fault.
    // A bad command line gives 2, a file that is not there gives 1.
    const std::vector<BadLine> cases = {
        {{QStringLiteral("run")}, 2, "tokovnik-cli: run: treba tacno jedna datoteka .tkv\n"},
        {{QStringLiteral("run"), file, QStringLiteral("--timeout"), QStringLiteral("0")}, 2,
         "tokovnik-cli: run: --timeout treba broj sekundi veci od 0\n"},
        {{QStringLiteral("run"), file, QStringLiteral("--input")}, 2, "tokovnik-cli: run: posle --input treba vrednost\n"},
        {{QStringLiteral("run"), file, QStringLiteral("--brzo")}, 2, "tokovnik-cli: run: nepoznata opcija --brzo\n"},
        {{QStringLiteral("run"), path("nema.tkv")}, 1, ""},
        {{QStringLiteral("run"), file, QStringLiteral("--declarations"), path("nema.txt")}, 1, ""},
    };
    for (const BadLine &c : cases) {
        const Result r = runCli(c.args, dir.path());
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << "\n" << r.err;
        if (!c.err.empty()) {
            EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << c.args.join(' ').toStdString();
        }
        EXPECT_EQ(r.out, "");
    }

    // Without fpc on PATH the tool names the package and runs nothing.
    QProcess p;
    // Starting from the system environment keeps the other variables, so PATH is the one
    // difference.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The folder holds no fpc, so the search for it must fail even on a machine that has one.
    env.insert(QStringLiteral("PATH"), dir.path());
    p.setProcessEnvironment(env);
    p.start(cli, {QStringLiteral("run"), file});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(p.readAllStandardError().toStdString(),
              "tokovnik-cli: " + file.toStdString() + ": " + fpcMissingMessage + "\n");
}

TEST_F(CliRun, TraceListsEveryStepWithWhatItChanged)
{
    // Tracing needs both fpc to build and gdb to step, and the test is skipped when gdb is
    // missing.
    TOKOVNIK_NEEDS_FPC();
    if (gdbPath().isEmpty())
        GTEST_SKIP() << "gdb is not on PATH: nothing is stepped here";
    // Samples are picked by position, here 1 and below 5, so reordering the list would break the
    // expected texts.
    const test::SampleProgram &factorial = test::samplePrograms()[1];
    const QString file = save(factorial.name, factorial.build);
    writeText(path("deklaracije.txt"), joined(factorial.declarations));
    writeText(path("ulaz.txt"), "5\n");
    const Result r = runCli({QStringLiteral("trace"), file, QStringLiteral("--declarations"),
                             path("deklaracije.txt"), QStringLiteral("--input"), path("ulaz.txt")},
                            dir.path());
    EXPECT_EQ(r.code, 0) << r.err;
    // In a trace stdout carries the steps, so the program's own output goes to stderr, the other
    // way round from run.
    EXPECT_EQ(r.err, "120\n"); // the program's own output
    // START, readln(n), the assignments, then the loop head six times and
    // its body five times, writeln(f), END.
    std::string expected = "dijagram 0, blok 0 (START):\n"
                           "dijagram 0, blok 1 (Unos, \"n\"): n=5\n"
                           "dijagram 0, blok 2 (Prav, \"f := 1\"): f=1 i=1\n";
    const std::string head = "dijagram 0, blok 3 (While petlja > Pocetak, \"i <= n\"):\n";
    // The changes made by the body for n = 5. The first pass computes 1 * 1, which leaves f as it
    // was, so only i is listed; the third computes 2 * 3 and gives f=6 i=4.
    const char *after[] = {"i=2", "f=2 i=3", "f=6 i=4", "f=24 i=5", "f=120 i=6"};
    for (const char *changed : after)
        expected += head + "dijagram 0, blok 4 (Prav, \"f := f * i\"): " + changed + "\n";
    // The sixth test, 6 <= 5, fails, so the head has no body after it. The trace goes on at block
    // 6, and a block that changes nothing ends at its colon.
    expected += head + "dijagram 0, blok 6 (Iznos, \"f\"):\ndijagram 0, blok 7 (Kraj programa):\n";
    EXPECT_EQ(r.out, expected);

    // Into a procedure: its parameter and local come with its heading.
    const test::SampleProgram &calls = test::samplePrograms()[5];
    const QString second = save(calls.name, calls.build);
    writeText(path("deklaracije.txt"), joined(calls.declarations));
    writeText(path("ulaz.txt"), "2\n");
    const Result sub = runCli({QStringLiteral("trace"), second, QStringLiteral("--declarations"),
                               path("deklaracije.txt"), QStringLiteral("--input"), path("ulaz.txt")},
                              dir.path());
    EXPECT_EQ(sub.code, 0) << sub.err;
    // The square of 2, then a row of two stars.
    EXPECT_EQ(sub.err, "4\n**\n");
    // The function's result by its name; the for head once per test of j.
    EXPECT_EQ(sub.out, "dijagram 0, blok 0 (START):\n"
                       "dijagram 0, blok 1 (Unos, \"a\"): a=2\n"
                       "dijagram 0, blok 2 (Iznos, \"kvadrat(a)\"):\n"
                       "dijagram 1, blok 0 (Funkcija, \"kvadrat(x: integer): integer\"): x=2 kvadrat=0\n"
                       "dijagram 1, blok 1 (Prav, \"kvadrat := x * x\"): kvadrat=4\n"
                       "dijagram 1, blok 2 (Kraj programa):\n"
                       "dijagram 0, blok 3 (Proc, \"red(a)\"):\n"
                       "dijagram 2, blok 0 (Procedura, \"red(n: integer)\"): n=2\n"
                       "dijagram 2, blok 1 (For petlja > Pocetak, \"j := 1 to n\"): j=1\n"
                       "dijagram 2, blok 2 (Proc, \"write('*')\"):\n"
                       "dijagram 2, blok 1 (For petlja > Pocetak, \"j := 1 to n\"): j=2\n"
                       "dijagram 2, blok 2 (Proc, \"write('*')\"):\n"
                       "dijagram 2, blok 1 (For petlja > Pocetak, \"j := 1 to n\"):\n"
                       "dijagram 2, blok 4 (Prav, \"writeln\"):\n"
                       "dijagram 2, blok 5 (Kraj programa):\n"
                       "dijagram 0, blok 4 (Kraj programa):\n");
}

TEST_F(CliRun, HelpDescribesRun)
{
    const Result r = runCli({QStringLiteral("--help")}, dir.path());
    EXPECT_EQ(r.code, 0);
    // Each part is looked for anywhere in the text, so the help may be laid out or ordered anew as
    // long as these phrases stay whole.
    for (const char *part : {"tokovnik-cli run DATOTEKA.tkv [--declarations DATOTEKA] [--input DATOTEKA]",
                             "[--timeout SEKUNDE]", "DATOTEKA: dijagram D, blok K (Prav, \"x := 1\"): Greska: poruka",
                             "dijagram D, blok K (Prav, \"x := 1\"): ime=vrednost", "Deljenje nulom",
                             "fp-compiler", "3 kad je prekinut"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
}

} // namespace
} // namespace tok
