// tokovnik-cli assignment and grade as a teacher's script runs them: a class
// of documents with known outcomes graded to exactly those, the CSV as
// Python's csv module reads it, two shards merged to the bytes of one run.
#include "document/wholefile.h"
#include "grading/assignment.h"
#include "grading/support/classdocuments.h"
#include "run/pascalbuild.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tok {
namespace {

// Runs the built command-line program as a separate process and compares its exit code, its output
// and the files it writes with outcomes known beforehand. A Result carries what one run gave:
// run() fills it, cli() fixes the program, and fileText() brings written reports back as text. The
// Grade fixture gives the tests a temporary folder, where they write an assignment and a sample
// class before they call the program. Tests that need the Pascal compiler skip themselves when it
// is not found.
struct Result {
    // Stays -1 when the process did not start, ran out of time or crashed, so such a run matches
    // neither an expected success nor an expected refusal.
    int code = -1;
    std::string out, err;
};

// Starts the program and waits up to five minutes (300000 ms) for its end. QProcess collects both
// output channels while it waits, so a child that prints a lot does not block on a full pipe.
Result run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // Closes the child's standard input, so a program that reads it meets the end at once instead
    // of waiting until the time runs out.
    p.closeWriteChannel();
    Result r;
    if (!p.waitForFinished(300000))
        return r;
    // After a crash exitCode() has no valid value, so the exit status is looked at first.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

Result cli(const QStringList &args) { return run(QStringLiteral(TOKOVNIK_BUILD_DIR "/src/cli/tokovnik-cli"), args); }

// When reading fails, the reason in parentheses takes the place of the text. A comparison with
// real content then fails and can show why.
std::string fileText(const QString &path)
{
    std::string why;
    return readWholeFile(path.toStdString(), &why).value_or("(" + why + ")");
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: inside a
// helper it would leave only the helper and the test would go on. The do-while makes it a single
// statement that takes its own semicolon.
#define NEEDS_FPC()                                                                                \
    do {                                                                                           \
        if (freePascalPath().isEmpty())                                                            \
            GTEST_SKIP() << "Free Pascal (fpc) is not on PATH: nothing is compiled or run here";   \
    } while (false)

// GoogleTest builds a new fixture object for each test, so no test sees another's files, and the
// folder is removed together with the object.
class Grade : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

    // Uses EXPECT and not ASSERT, since a fatal assertion can stand only in a function that
    // returns void. The path is therefore returned even when the writing failed.
    QString writeAssignmentFile(const Assignment &a)
    {
        const QString file = path(QStringLiteral("zbir.toml"));
        std::string error;
        EXPECT_TRUE(writeAssignment(file.toStdString(), a, &error)) << error;
        return file;
    }
};

TEST_F(Grade, AClassOfKnownOutcomesIsGradedToExactlyThose)
{
    NEEDS_FPC();
    // The class has a folder of its own because that folder is what gets graded; the assignment
    // and the reports are written beside it, not into it.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("razred")));
    const std::vector<test::KnownOutcome> known = test::writeSampleClass(path(QStringLiteral("razred")).toStdString());
    const QString assignment = writeAssignmentFile(test::sumAssignment());
    const Result r = cli({QStringLiteral("grade"), assignment, path(QStringLiteral("razred")), QStringLiteral("--jobs"),
                          QStringLiteral("4"), QStringLiteral("--csv"), path(QStringLiteral("ocene.csv")),
                          QStringLiteral("--json"), path(QStringLiteral("sve.json")), QStringLiteral("--html"),
                          path(QStringLiteral("izvestaj.html"))});
    // Students' programs that fail to compile, crash or run too long are results, not failures of
    // the command: the exit code is still 0.
    ASSERT_EQ(r.code, 0) << r.err;

    // The CSV as a spreadsheet or a script reads it.
    const Result csv = run(QStringLiteral("python3"),
                           {QStringLiteral("-c"),
                            QStringLiteral("import csv, sys\n"
                                           "for row in csv.reader(open(sys.argv[1], newline='')):\n"
                                           "    print('|'.join(row))\n"),
                            path(QStringLiteral("ocene.csv"))});
    ASSERT_EQ(csv.code, 0) << csv.err;
    // The script joins the fields with '|', so a row has the file, its points, the maximum of 4,
    // the status and one field for each test. Test names are column headings here, which is why an
    // assignment refuses a test called "points".
    std::string expected = "file|points|max_points|status|mali|veci|negativni\n";
    std::string printed;
    // Builds the expected rows and the expected console lines in the order of the known outcomes.
    // With four jobs the programs may end in another order, so this also checks that the output
    // does not depend on it.
    for (const test::KnownOutcome &k : known) {
        const std::string file = path(QStringLiteral("razred/")).toStdString() + k.file;
        expected += file + "|" + std::to_string(k.points) + "|4|" + k.status;
        for (const char *t : k.tests)
            expected += std::string("|") + t;
        expected += "\n";
        printed += file + ": " + std::to_string(k.points) + "/4 " + k.status + "\n";
    }
    EXPECT_EQ(csv.out, expected);
    EXPECT_EQ(r.out, printed);

    // What the report says besides: the compiler on its block, the run-time
    // error on its block, the first difference of a wrong output.
    const std::string json = fileText(path(QStringLiteral("sve.json")));
    // In JSON the quotes around the block's text are themselves escaped, so the searched string
    // holds a backslash before each quote.
    EXPECT_NE(json.find("dijagram 0, blok 2 (Iznos, \\\"a + c\\\")"), std::string::npos);
    EXPECT_NE(json.find("dijagram 0, blok 2 (Iznos, \\\"a div (b - b)\\\")"), std::string::npos);
    EXPECT_NE(json.find("Deljenje nulom (greska 200)"), std::string::npos);
    EXPECT_NE(json.find("Program je prekinut posle 1 s."), std::string::npos);
    const std::string html = fileText(path(QStringLiteral("izvestaj.html")));
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_NE(html.find("class=\"greska\""), std::string::npos);
    EXPECT_NE(html.find("<mark>"), std::string::npos);

    // Two shards, merged, are the one run to the byte.
    for (const char *k : {"1", "2"})
        ASSERT_EQ(cli({QStringLiteral("grade"), assignment, path(QStringLiteral("razred")), QStringLiteral("--shard"),
                       QStringLiteral("%1/2").arg(QLatin1String(k)), QStringLiteral("--json"),
                       path(QStringLiteral("deo%1.json").arg(QLatin1String(k)))})
                      .code,
                  0);
    // The parts are given in reverse, second before first, and must still come out in the order of
    // the single run.
    const Result merged = cli({QStringLiteral("grade"), QStringLiteral("--merge"), path(QStringLiteral("deo2.json")),
                               path(QStringLiteral("deo1.json")), QStringLiteral("--csv"),
                               path(QStringLiteral("spojeno.csv")), QStringLiteral("--json"),
                               path(QStringLiteral("spojeno.json"))});
    ASSERT_EQ(merged.code, 0) << merged.err;
    EXPECT_EQ(merged.out, printed);
    EXPECT_EQ(fileText(path(QStringLiteral("spojeno.csv"))), fileText(path(QStringLiteral("ocene.csv"))));
    EXPECT_EQ(fileText(path(QStringLiteral("spojeno.json"))), json);
    // One part of two is not accepted as a whole class: the merge fails and names the part it
    // lacks.
    const Result half = cli({QStringLiteral("grade"), QStringLiteral("--merge"), path(QStringLiteral("deo1.json"))});
    EXPECT_EQ(half.code, 1);
    EXPECT_NE(half.err.find("nedostaje deo 2/2"), std::string::npos) << half.err;
}

TEST_F(Grade, TheReportShowsDifferencesFromTheSolutionAndTheMostSimilarPairs)
{
    NEEDS_FPC();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("razred")));
    test::writeSampleClass(path(QStringLiteral("razred")).toStdString());
    const QString assignment = writeAssignmentFile(test::sumAssignment());
    // The model solution is itself a member of the class, so it is graded along with the others.
    const QString solution = path(QStringLiteral("razred/ispravan.tkv"));
    const Result r = cli({QStringLiteral("grade"), assignment, path(QStringLiteral("razred")), QStringLiteral("--solution"),
                          solution, QStringLiteral("--similar"), QStringLiteral("--json"), path(QStringLiteral("sve.json")),
                          QStringLiteral("--html"), path(QStringLiteral("izvestaj.html"))});
    ASSERT_EQ(r.code, 0) << r.err;
    // The copy with one changed text is the solution's nearest pair.
    EXPECT_NE(r.out.find("slicnost 1.0000 " + path(QStringLiteral("razred/ispravan.tkv")).toStdString() + " "
                         + path(QStringLiteral("razred/ne_prevodi.tkv")).toStdString() + "\n"),
              std::string::npos)
        << r.out;
    const std::string json = fileText(path(QStringLiteral("sve.json")));
    EXPECT_NE(json.find("Blok ima drugi tekst: u resenju Iznos \\\"a + b\\\", kod ucenika Iznos \\\"a - b\\\"."),
              std::string::npos);
    EXPECT_NE(json.find("\"similar\""), std::string::npos);
    const std::string html = fileText(path(QStringLiteral("izvestaj.html")));
    EXPECT_NE(html.find("<h3>Razlike od resenja</h3>"), std::string::npos);
    EXPECT_NE(html.find("class=\"razlika\" fill=\"none\""), std::string::npos);
    EXPECT_NE(html.find("<h2>Najslicniji parovi</h2>"), std::string::npos);

    // A clash of options is a mistake in the command line and ends with code 2, unlike the
    // incomplete merge, which ends with 1.
    const Result sharded = cli({QStringLiteral("grade"), assignment, path(QStringLiteral("razred")), QStringLiteral("--similar"),
                                QStringLiteral("--shard"), QStringLiteral("1/2")});
    EXPECT_EQ(sharded.code, 2);
    EXPECT_NE(sharded.err.find("--similar ne ide uz --shard"), std::string::npos) << sharded.err;
}

TEST_F(Grade, AnAssignmentIsMadeAndCheckedByItsModelSolution)
{
    NEEDS_FPC();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("razred")));
    test::writeSampleClass(path(QStringLiteral("razred")).toStdString());
    // Returns the path it wrote, so that the result can go straight into an argument list.
    const auto write = [&](const char *name, const std::string &text) {
        std::string why;
        EXPECT_TRUE(writeWholeFile(path(QLatin1String(name)).toStdString(), text, &why)) << why;
        return path(QLatin1String(name));
    };
    const QString task = write("zadatak.txt", "Zbir dva broja.\n");
    const QString decl = write("deklaracije.txt", "var a, b: integer;\n");
    const QString in = write("ulaz.txt", "2 3\n"), out = write("izlaz.txt", "5\n");
    // The same steps run with a right and a wrong model solution. The order matters: new creates
    // the file, add-test extends it and check runs the solution on the tests in it.
    for (const char *solution : {"ispravan", "pogresan"}) {
        const QString file = path(QStringLiteral("%1.toml").arg(QLatin1String(solution)));
        Result r = cli({QStringLiteral("assignment"), QStringLiteral("new"), file, QStringLiteral("--title"),
                        QStringLiteral("Zbir"), QStringLiteral("--text"), task, QStringLiteral("--solution"),
                        path(QStringLiteral("razred/%1.tkv").arg(QLatin1String(solution))), QStringLiteral("--declarations"),
                        decl});
        ASSERT_EQ(r.code, 0) << r.err;
        r = cli({QStringLiteral("assignment"), QStringLiteral("add-test"), file, QStringLiteral("--name"),
                 QStringLiteral("prvi"), QStringLiteral("--input"), in, QStringLiteral("--expected"), out,
                 QStringLiteral("--points"), QStringLiteral("3"), QStringLiteral("--hidden")});
        ASSERT_EQ(r.code, 0) << r.err;
        const AssignmentRead read = readAssignment(file.toStdString());
        ASSERT_TRUE(read.assignment) << read.error;
        EXPECT_EQ(read.assignment->text, "Zbir dva broja.\n");
        // Declarations are held as a list of lines without their line ends, while the task's text
        // above keeps its final newline.
        EXPECT_EQ(read.assignment->declarations, std::vector<std::string>{"var a, b: integer;"});
        ASSERT_EQ(read.assignment->tests.size(), 1u);
        EXPECT_TRUE(read.assignment->tests[0].hidden);
        EXPECT_EQ(read.assignment->tests[0].points, 3);

        r = cli({QStringLiteral("assignment"), QStringLiteral("check"), file});
        // For input "2 3" the right solution prints 5 and check ends with 0. The wrong one already
        // differs at the first character, and check ends with 1.
        const bool good = std::string(solution) == "ispravan";
        EXPECT_EQ(r.code, good ? 0 : 1) << r.out << r.err;
        EXPECT_NE(r.out.find(good ? "test prvi: prosao" : "test prvi: pogresan izlaz (prva razlika: red 1, kolona 1)"),
                  std::string::npos)
            << r.out;
    }

    // The loop above left this file with a test named prvi; the refusals for an existing file and
    // for a repeated test name both rest on that.
    const QString file = path(QStringLiteral("ispravan.toml"));
    // Code 2 stands for a command line that is itself wrong: an unknown command, a missing option
    // or a bad option value. Code 1 stands for a well-formed command that its files do not allow.
    const struct {
        QStringList args;
        int code;
        const char *error;
    } refused[] = {
        {{QStringLiteral("new"), file, QStringLiteral("--title"), QStringLiteral("x")}, 1, "vec postoji"},
        {{QStringLiteral("new"), path(QStringLiteral("n.toml"))}, 2, "nije naveden --title"},
        {{QStringLiteral("new"), path(QStringLiteral("n.toml")), QStringLiteral("--title"), QStringLiteral("x"),
          QStringLiteral("--start"), path(QStringLiteral("razred/prazan.tkv"))},
         1, "prazan.tkv"},
        {{QStringLiteral("add-test"), file, QStringLiteral("--name"), QStringLiteral("prvi"), QStringLiteral("--input"),
          in, QStringLiteral("--expected"), out},
         1, "vec postoji test sa imenom \"prvi\""},
        {{QStringLiteral("add-test"), file, QStringLiteral("--name"), QStringLiteral("x"), QStringLiteral("--input"), in,
          QStringLiteral("--expected"), out, QStringLiteral("--compare"), QStringLiteral("priblizno")},
         2, "--compare treba exact, trim ili numbers"},
        {{QStringLiteral("add-test"), file, QStringLiteral("--name"), QStringLiteral("x")}, 2, "nije naveden --input"},
        {{QStringLiteral("pravi"), file}, 2, "nepoznata komanda pravi"},
    };
    for (const auto &c : refused) {
        const Result r = cli(QStringList{QStringLiteral("assignment")} + c.args);
        EXPECT_EQ(r.code, c.code) << c.error << "\n" << r.err;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
    // Two of the refused commands named this file, one without a title and one with a start
    // document that was not accepted. Neither may leave a file behind.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("n.toml"))));
}

} // namespace
} // namespace tok
