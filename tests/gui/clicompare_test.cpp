// tokovnik-cli compare and similar as a teacher runs them, on files the
// editor's writer wrote from documents its import built through the block
// menu.
#include "gui/privatesettings.h"

#include "document/diagramfile.h"
#include "pascal/pascalimport.h"
#include "support/classwork.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tok;
using namespace tok::test;

namespace {

// Checks the command-line program from outside by starting it as a separate process and comparing
// exit code, standard output and standard error with fixed expectations. The fixtures are written
// once into a temporary directory before the tests run, and the test methods share them by file
// name. Those methods read the fixtures without changing them, and the one new file, a CSV, goes
// outside the class folder, so they do not depend on each other's order.
const QString cli = QStringLiteral(TOKOVNIK_BUILD_DIR "/src/cli/tokovnik-cli");

struct Run {
    int code = -1;
    QString out;
    QString err;
};

// Waits up to 120000 ms, then reads both streams in full. The code stays -1 when the program
// cannot start, runs too long or crashes, so such a run can never match the 0, 1 or 2 the tests
// expect. In the first two cases both texts are empty as well.
Run run(const QStringList &args)
{
    QProcess p;
    p.start(cli, args);
    Run r;
    if (!p.waitForFinished(120000))
        return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

const std::string solution = modelSolution;

bool save(Session &s, const QString &path) { return writeDiagramFile(s.editor, path.toStdString()).ok(); }

bool savePascal(const std::string &pascal, const QString &path)
{
    return writePascalDocument(pascal, path.toStdString());
}

} // namespace

class CliCompareTest : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;
    QString path(const QString &name) const { return QDir(tmp.path()).filePath(name); }

private slots:
    // Qt Test calls this before the test methods and runs none of them if a check here fails, so
    // they can use the files without testing that they exist.
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        QVERIFY(savePascal(solution, path("resenje.tkv")));
        std::string renamed = solution;
        // The word boundaries keep the renaming to whole identifiers: the a in a longer word such
        // as "readln" stays. Neither new name contains the other variable as a whole word, so the
        // second pass cannot undo the first.
        for (auto [from, to] : {std::pair{"a", "broj"}, std::pair{"s", "zbir"}}) {
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QLatin1String(from)));
            renamed = QString::fromStdString(renamed).replace(word, QLatin1String(to)).toStdString();
        }
        QVERIFY(savePascal(renamed, path("isti.tkv")));
        // The text to drop must match the solution exactly, with its four leading spaces and line
        // end. Losing this one statement is what gives the later tests exactly one difference of
        // one block.
        const std::string missing = replaced(solution, "    s := s + a;\n", "");
        QVERIFY(savePascal(missing, path("bez-zbira.tkv")));
        // Opening for writing creates the file, and closing it at once leaves it with zero bytes:
        // the path exists but holds no document.
        QFile notADocument(path("nije.tkv"));
        QVERIFY(notADocument.open(QIODevice::WriteOnly));
        notADocument.close();

        // A class in folders, one of them nested.
        QVERIFY(QDir().mkpath(path("razred/druga-grupa")));
        const std::vector<ClassWork> &works = classWithCopies();
        for (std::size_t i = 0; i < works.size(); ++i) {
            Session s;
            QVERIFY(importPascal(s.editor, works[i].pascal, "Rad").done());
            // Copies get one more edit through the menu after import, so they are not simply the
            // import saved under a second name. The ranking test still expects them to score 1.000
            // against their originals.
            if (works[i].copyOf >= 0) {
                s.select(2);
                QVERIFY(s.command(MenuCommand::prvi, {}));
            }
            // Odd positions go to the nested folder and even ones to its parent, so a search that
            // did not descend would lose about half the class and fail the pair count.
            const QString folder = i % 2 ? QStringLiteral("razred/druga-grupa/") : QStringLiteral("razred/");
            QVERIFY(save(s, path(folder + QString::fromStdString(works[i].name) + ".tkv")));
        }
    }

    void compareSaysWhatDiffersAndExitsByIt()
    {
        Run same = run({QStringLiteral("compare"), path("resenje.tkv"), path("isti.tkv")});
        QCOMPARE(same.code, 0);
        QVERIFY2(same.out.endsWith(QLatin1String("Strukture su iste.\n")), qPrintable(same.out));
        // Each renaming is reported with the student's name first: broj comes from the second
        // file, a from the solution.
        QVERIFY2(same.out.contains(QLatin1String("broj = a")) && same.out.contains(QLatin1String("zbir = s")),
                 qPrintable(same.out));

        Run differ = run({QStringLiteral("compare"), path("resenje.tkv"), path("bez-zbira.tkv")});
        QCOMPARE(differ.code, 1);
        QCOMPARE(differ.out.split(QLatin1Char('\n')).first(),
                 QStringLiteral("Nedostaje Prav \"s := s + a\": u resenju je na pocetku tela bloka While petlja > "
                                "Pocetak \"a <> 0\", kod ucenika bi bio na pocetku tela bloka While petlja > Pocetak \"a <> 0\"."));
        QVERIFY(differ.err.isEmpty());

        // Code 2 separates a comparison that could not be made from code 1, which means that
        // differences were found. Standard output must stay empty here, so no partial result can
        // be taken for a report.
        Run unreadable = run({QStringLiteral("compare"), path("resenje.tkv"), path("nije.tkv")});
        QCOMPARE(unreadable.code, 2);
        QVERIFY2(unreadable.err.contains(path("nije.tkv")), qPrintable(unreadable.err));
        QVERIFY(unreadable.out.isEmpty());
        QCOMPARE(run({QStringLiteral("compare"), path("resenje.tkv")}).code, 2);
        QCOMPARE(run({QStringLiteral("compare"), path("resenje.tkv"), path("isti.tkv"), QStringLiteral("--html")}).code, 2);
    }

    void compareJsonIsWhatTheGradingReportReads()
    {
        Run r = run({QStringLiteral("compare"), path("resenje.tkv"), path("bez-zbira.tkv"), QStringLiteral("--json")});
        QCOMPARE(r.code, 1);
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        QCOMPARE(o.value("solution_file").toString(), path("resenje.tkv"));
        // The default is the opposite of the expected value, so a missing key fails the check
        // instead of passing as false.
        QCOMPARE(o.value("same").toBool(true), false);
        QVERIFY(o.value("similarity").toDouble() > 0.8 && o.value("similarity").toDouble() < 1.0);
        // A missing key reads as undefined, which is not null, so the key has to be present with
        // an explicit null.
        QVERIFY(o.value("too_large").isNull());
        QCOMPARE(o.value("diagrams").toArray().first().toObject().value("by").toString(), QStringLiteral("main"));
        const QJsonArray differences = o.value("differences").toArray();
        QCOMPARE(differences.size(), 1);
        const QJsonObject d = differences.first().toObject();
        QCOMPARE(d.value("kind").toString(), QStringLiteral("missing"));
        QCOMPARE(d.value("blocks").toInt(), 1);
        // The solution side points at the missing block itself (self), while the student side has
        // no such block and names the place where it would go: first inside the loop that is block
        // 3 of diagram 0.
        const QJsonObject mine = d.value("solution").toObject(), theirs = d.value("student").toObject();
        QCOMPARE(mine.value("oblik").toString(), QStringLiteral("prav"));
        QCOMPARE(mine.value("lines").toArray().first().toString(), QStringLiteral("s := s + a"));
        QCOMPARE(mine.value("relation").toString(), QStringLiteral("self"));
        QCOMPARE(theirs.value("oblik").toString(), QStringLiteral("wpetlja"));
        QCOMPARE(theirs.value("relation").toString(), QStringLiteral("first_in"));
        // Without the -1 a missing key would read as 0 and pass.
        QCOMPARE(theirs.value("diagram").toInt(-1), 0);
        QCOMPARE(theirs.value("block").toInt(), 3);
    }

    void similarRanksTheCopiesFirst()
    {
        const Run r = run({QStringLiteral("similar"), path("razred"), QStringLiteral("--csv"), path("slicni.csv")});
        QCOMPARE(r.code, 0);
        QVERIFY(r.err.isEmpty());
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Every unordered pair is listed once: 15 files give 105 lines.
        QCOMPARE(lines.size(), 15 * 14 / 2);
        const QRegularExpression line(QStringLiteral("^(\\d\\.\\d{3}) (\\S+) (\\S+)$"));
        QStringList top;
        // The three copies tie at 1.000, so neither their order nor the order of files within a
        // pair is checked. Sorting both levels turns "s1 kopija-s1" and "kopija-s1 s1" into the
        // same entry. The pattern needs paths without spaces.
        for (int k = 0; k < 3; ++k) {
            const QRegularExpressionMatch m = line.match(lines[k]);
            QVERIFY2(m.hasMatch(), qPrintable(lines[k]));
            QCOMPARE(m.captured(1), QStringLiteral("1.000"));
            QStringList pair{QFileInfo(m.captured(2)).baseName(), QFileInfo(m.captured(3)).baseName()};
            pair.sort();
            top << pair.join(QLatin1Char(' '));
        }
        top.sort();
        QCOMPARE(top, (QStringList{"kopija-s1 s1", "kopija-s12 s12", "kopija-s6 s6"}));
        // The best pair that is not a copy must stay below 1.000 even after rounding to three
        // decimals.
        QVERIFY(!lines[3].startsWith(QLatin1String("1.000")));

        QFile csv(path("slicni.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList rows = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(rows.first(), QStringLiteral("similarity,file1,file2"));
        QCOMPARE(rows.size(), lines.size() + 1);
        // A printed line has just two spaces, one after the score and one between the paths, so
        // swapping them for commas gives the CSV row.
        QCOMPARE(rows[1], QString(lines[0]).replace(QLatin1Char(' '), QLatin1Char(',')));

        // The exact match also needs tied pairs to come out in the same order on both runs.
        const Run three = run({QStringLiteral("similar"), path("razred"), QStringLiteral("--top"), QStringLiteral("3")});
        QCOMPARE(three.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), lines.mid(0, 3));
    }

    void similarRanksWhatItCanRead()
    {
        // A file that is no document is named and left out; the rest are ranked.
        const Run r = run({QStringLiteral("similar"), path("resenje.tkv"), path("nije.tkv"), path("isti.tkv"),
                           path("resenje.tkv")});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(path("nije.tkv")), qPrintable(r.err));
        QCOMPARE(r.out, "1.000 " + path("resenje.tkv") + " " + path("isti.tkv") + "\n");
        // No input and a count that is not a number are usage errors with code 2. A CSV path in a
        // folder that was never created gives 1 instead, since the arguments themselves are valid.
        QCOMPARE(run({QStringLiteral("similar")}).code, 2);
        QCOMPARE(run({QStringLiteral("similar"), path("razred"), QStringLiteral("--top"), QStringLiteral("nula")}).code, 2);
        QCOMPARE(run({QStringLiteral("similar"), path("razred"), QStringLiteral("--csv"), path("nema/x.csv")}).code, 1);
    }
};

QTEST_MAIN(CliCompareTest)
#include "clicompare_test.moc"
