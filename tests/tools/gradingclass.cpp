// Writes classes of documents for the grading report's picture and the
// grading benchmark, built through the block menu as students build them.
// Usage: gradingclass sample DIR   the class of known outcomes, DIR/zbir.toml
//        gradingclass bench DIR    30 documents, an assignment of 10 tests,
//                                  and for the shell script the same programs
//                                  as .pas files and the tests' inputs
#include "document/diagramfile.h"
#include "document/wholefile.h"
#include "grading/assignment.h"
#include "grading/support/classdocuments.h"
#include "pascal/codelines.h"
#include "pascal/translator.h"
#include "support/programs.h"

#include <QDir>

#include <cstdio>
#include <string>

using namespace tok;
using C = MenuCommand;

namespace {

// Returns 1 so that a caller can report and leave with the exit code in a single return statement.
int fail(const std::string &why)
{
    std::fprintf(stderr, "gradingclass: %s\n", why.c_str());
    return 1;
}

// Reports its own failure, so callers only return 1; calling fail() again would print a second
// message.
bool write(const std::string &path, const std::string &text)
{
    std::string why;
    if (!writeWholeFile(path, text, &why)) {
        fail(path + ": " + why);
        return false;
    }
    return true;
}

// The sum 1 + ... + n, by one of three loops, with `extra` statements more.
void sumTo(test::Session &s, int loop, int extra)
{
    test::step(s, C::unos, {"n"});
    test::step(s, C::prvi, {"s := 0"});
    // Each extra statement adds and subtracts the same number, as in s := s + 3 - 3, so the
    // program grows while s stays 0 up to the loop.
    for (int i = 0; i < extra; ++i)
        test::step(s, C::prvi, {"s := s + " + std::to_string(i) + " - " + std::to_string(i)});
    switch (loop) {
    case 0:
        test::step(s, C::fpo, {"i := 1 to n"});
        test::step(s, C::prvi, {"s := s + i"});
        test::step(s, C::fkr);
        break;
    case 1:
        test::step(s, C::prvi, {"i := 1"});
        test::step(s, C::wpo, {"i <= n"});
        test::step(s, C::prvi, {"s := s + i", "i := i + 1"});
        test::step(s, C::wkr);
        break;
    default:
        // This loop tests after its body, so i starts at 0: the first pass adds nothing, and for n
        // = 1 the second adds 1 and stops at i = 2.
        test::step(s, C::prvi, {"i := 0"});
        test::step(s, C::rpo);
        test::step(s, C::prvi, {"s := s + i", "i := i + 1"});
        test::step(s, C::rkr, {"i > n"});
        break;
    }
    test::step(s, C::iznos, {"s"});
    test::step(s, C::kp);
}

int sample(const QString &dir)
{
    // The documents go into razred, while zbir.toml lies beside that folder; mkpath creates the
    // missing parents too.
    QDir().mkpath(dir + QStringLiteral("/razred"));
    test::writeSampleClass((dir + QStringLiteral("/razred")).toStdString());
    Assignment a = test::sumAssignment();
    a.solution = test::correctSumDocument();
    std::string error;
    return writeAssignment((dir + QStringLiteral("/zbir.toml")).toStdString(), a, &error) ? 0 : fail(error);
}

int bench(const QString &dir)
{
    for (const char *sub : {"razred", "pas", "ulazi"})
        QDir().mkpath(dir + QLatin1Char('/') + QLatin1String(sub));
    Assignment a;
    a.title = "Zbir od 1 do n";
    a.declarations = {"var n, i, s: longint;"};
    for (int t = 0; t < 10; ++t) {
        TestCase c;
        // Runs from 1 at t = 0 to 8974 at t = 9, where the expected sum is 40270825. That is
        // beyond 16 bits, hence longint in the declaration above.
        const long n = 1 + t * 997;
        c.name = "t" + std::to_string(t + 1);
        c.input = std::to_string(n) + "\n";
        c.expected = std::to_string(n * (n + 1) / 2) + "\n";
        a.tests.push_back(c);
        // Test t1 has its input in ulazi/1.txt, and so on to t10; the expected output goes only
        // into the assignment.
        if (!write((dir + QStringLiteral("/ulazi/%1.txt").arg(t + 1)).toStdString(), c.input))
            return 1;
    }
    for (int d = 0; d < 30; ++d) {
        test::Session s;
        // The remainder picks the loop and the quotient, 0 to 9, the extra statements, so no two
        // of the 30 programs are alike. For d = 17 that is loop 2 with 5 extras.
        sumTo(s, d % 3, d / 3);
        // Counting from 10 keeps the numbers at two digits, ucenik10 to ucenik39, so sorting by
        // name keeps the order of creation. The .tkv and .pas files of one program share this
        // name.
        const std::string name = "ucenik" + std::to_string(d + 10);
        const FileResult saved = writeDiagramFile(s.editor, (dir + QStringLiteral("/razred/")).toStdString() + name + ".tkv");
        if (!saved.ok())
            return fail(name + ": " + fileErrorText(saved, name));
        // The program the grader compiles, as the shell script gets it.
        std::vector<CodeLine> code = generatedLines(translateWithBlocks(s.editor));
        // Pascal wants declarations after the program heading and before begin, so the line goes
        // in second place. Taking it from the assignment keeps the .pas files in step with
        // zbir.toml; the insertion needs at least one generated line.
        code.insert(code.begin() + 1, CodeLine{a.declarations[0], std::nullopt});
        std::string text;
        for (const std::string &line : textOf(code))
            text += line + "\n";
        if (!write((dir + QStringLiteral("/pas/")).toStdString() + name + ".pas", text))
            return 1;
    }
    std::string error;
    return writeAssignment((dir + QStringLiteral("/zbir.toml")).toStdString(), a, &error) ? 0 : fail(error);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return fail("upotreba: gradingclass sample|bench FOLDER");
    const std::string what = argv[1];
    // The argument arrives in the system's local encoding, while toStdString() later gives paths
    // in UTF-8.
    const QString dir = QString::fromLocal8Bit(argv[2]);
    if (what == "sample")
        return sample(dir);
    if (what == "bench")
        return bench(dir);
    return fail("nepoznato: " + what);
}
