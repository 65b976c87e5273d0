// tokovnik-cli as a process, on files written by the editor's own writer.
#include "gui/privatesettings.h"
#include "odddocument.h"
#include "sampledocument.h"

#include "document/blockrecordcodec.h"
#include "document/diagramfile.h"
#include "gui/codewindow.h"
#include "gui/printing.h"
#include "layout/placeblocks.h"
#include "model/canvas.h"
#include "pascal/translator.h"
#include "render/imageexport.h"
#include "render/qtcanvas.h"
#include "document/systemerror.h"
#include "support/faults.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QImageReader>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <csignal>
#include <sys/resource.h>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>

using namespace tok;
using namespace tok::test;

namespace {

// The built tool, run as a program of its own; initTestCase() fails if it is not there, and no
// other test is then run.
const QString cli = QStringLiteral(TOKOVNIK_BUILD_DIR "/src/cli/tokovnik-cli");

// Called once for the file and once more by the dump test to have the same document in memory, so
// two calls have to give the same blocks.
void buildExample(Session &s)
{
    // Quotes, a backslash and letters outside ASCII, for the JSON and the code page.
    buildSampleDocument(s, 720, {"'malo \"\\ ok'", "'ćčžšđ'"});
}

// A code of -1 means the tool did not end by itself: it could not be waited for to the end, or a
// signal stopped it. Tests that expect 0, 1 or 2 fail on it.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// `fileSizeLimit`: RLIMIT_FSIZE of the tool, with SIGXFSZ at its default;
// `output`: a file for its standard output; `memoryLimit`: RLIMIT_AS.
Run run(const QStringList &args, bool withoutDisplay = false, rlim_t fileSizeLimit = RLIM_INFINITY,
        const QString &output = QString(), rlim_t memoryLimit = RLIM_INFINITY,
        const QString &temporaryFolder = QString())
{
    QProcess p;
    // The limits are set in the child, after the fork and before the tool takes its place, so that
    // they bind the tool and leave the test process as it is.
    if (fileSizeLimit != RLIM_INFINITY || memoryLimit != RLIM_INFINITY)
        p.setChildProcessModifier([fileSizeLimit, memoryLimit] {
            // An ignored signal would stay ignored across exec; with the default action the signal
            // ends a process, so the tool has to deal with it itself to reach its own exit code.
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const rlimit memory{memoryLimit, memoryLimit};
            ::setrlimit(RLIMIT_AS, &memory);
        });
    // Standard output then goes to the file and Run::out stays empty.
    if (!output.isEmpty())
        p.setStandardOutputFile(output);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these variables the tool has neither a screen nor the platform chosen for the tests,
    // which shows that drawing pictures and pages does not depend on them.
    if (withoutDisplay) {
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    if (!temporaryFolder.isEmpty())
        env.insert(QStringLiteral("TMPDIR"), temporaryFolder);
    p.setProcessEnvironment(env);
    p.start(cli, args);
    Run r;
    // After two minutes the run is given up, with the code still -1.
    if (!p.waitForFinished(120000))
        return r;
    // exitCode() means nothing after a crash, so a killed tool is told apart by -1.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A missing file gives a text that no expected content has, so it cannot be taken for an empty
// file, and a failed comparison says what happened.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// memcpy, because a field may start at an offset that is no multiple of 4, and reading it through
// a pointer cast would be undefined. The four bytes are taken in the machine's own byte order.
std::int64_t field32(const QByteArray &rec, int offset)
{
    std::int32_t v;
    std::memcpy(&v, rec.constData() + offset, 4);
    return v;
}

// The sizes of a PDF's pages in points, by pdfinfo; empty without it.
QList<QSizeF> pdfPages(const QString &file)
{
    QProcess p;
    // With a page range pdfinfo prints one size line for each page and not one for the whole
    // document; the range's end is far past any document made here.
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("100000"), file});
    QList<QSizeF> pages;
    if (!p.waitForFinished(60000))
        return pages;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // A line such as "Page 1 size: 595 x 842 pts" gives QSizeF(595, 842); other lines are
        // skipped.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^Page +\\d+ size: +([0-9.]+) x ([0-9.]+) pts")).match(line);
        if (m.hasMatch())
            pages << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return pages;
}

// The editor as "Otvori" leaves it, read in this process.
void openHere(Editor &e, const QString &file, const std::string &name)
{
    QVERIFY(readDiagramFile(e, file.toStdString()).ok());
    // The name in the caption becomes the program's name and the caption in the dump, so it must
    // match the file the tool reads, here "Zadatak" for zadatak.tkv.
    e.caption = std::string(captionPrefix) + name;
}

} // namespace

// tmp and example are shared by all the test functions: initTestCase() writes the example once and
// the others only read or copy it. What one function writes stays in the folder, so a new test has
// to choose file names not yet in use.
class CliTest : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;
    QString example;

    QString path(const QString &name) const { return QDir(tmp.path()).filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        QVERIFY2(QFile::exists(cli), qPrintable(cli));
        Session s;
        buildExample(s);
        // A message here would mean that the editor objected to one of the commands, and later
        // comparisons would rest on another document than intended.
        QVERIFY(s.ui.shownMessages.empty());
        example = path("zadatak.tkv");
        QVERIFY(writeDiagramFile(s.editor, example.toStdString()).ok());
    }

    // Past the file-size limit the tool reports the write and goes on to its
    // exit code; the old output is still there byte for byte.
    void theFileSizeLimitIsReportedNotFatal_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("output"); // the file that must keep its bytes
        QTest::addColumn<bool>("toStdout");
        QTest::newRow("pas") << QStringList{"pas", example, "-o", path("granica")} << path("granica/Zadatak.pas") << false;
        QTest::newRow("image") << QStringList{"image", example, path("granica/slika.png")} << path("granica/slika.png")
                               << false;
        // The dump goes to standard output, so the test sends that into a file of its own, this
        // name with ".novi" after it.
        QTest::newRow("dump into a file") << QStringList{"dump", example} << path("granica/dump.json") << true;
    }

    void theFileSizeLimitIsReportedNotFatal()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, output);
        QFETCH(bool, toStdout);
        QVERIFY(QDir().mkpath(path("granica")));
        // 100 bytes fit under the limit of 200 set for the tool, while what it writes does not;
        // the test itself writes without a limit.
        const QByteArray old(100, 'o');
        {
            QFile f(output);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(old);
        }
        const Run r = run(args, false, 200, toStdout ? output + ".novi" : QString());
        // 1 and not -1: the write failed and the tool went on to its own end, where a signal would
        // have stopped it.
        QCOMPARE(r.code, 1);
        // Bytes already sent to standard output cannot be taken back, so for the dump only the
        // exit code is checked.
        if (!toStdout) {
            QVERIFY2(r.err.contains(QStringLiteral("datoteka je prevelika")), qPrintable(r.err));
            QCOMPARE(readAll(output), old);
        }
    }

    void pasWritesWhatTheCodeWindowSaves()
    {
        const Run r = run({QStringLiteral("pas"), example, QStringLiteral("-o"), path("pas")});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains(path("pas/Zadatak.pas")));

        FakeUi ui;
        ui.measure = qtTextWidth;
        Editor e(ui);
        openHere(e, example, "Zadatak");
        TForm4 window(e);
        window.showTranslation();
        std::string error;
        QVERIFY(window.writeMemo(path("prozor.pas").toStdString(), &error));
        const QByteArray expected = readAll(path("prozor.pas"));
        // The comparison with the tool's file would also hold for two equally wrong texts, so
        // three things are looked for first: the name from the caption, lines ending in CR LF and
        // letters outside ASCII in UTF-8.
        QVERIFY(expected.startsWith("program Zadatak("));
        QVERIFY(expected.contains("procedure Ispis(x: integer);\r\n"));
        QVERIFY(expected.contains("ćčžšđ"));
        QCOMPARE(readAll(path("pas/Zadatak.pas")), expected);

        // Without -o each file goes beside its .tkv, as "Snimi PAS" would after
        // "Otvori"; several files in one run.
        QVERIFY(QDir().mkpath(path("drugi")));
        QVERIFY(QFile::copy(example, path("drugi/vezba.tkv")));
        const Run two = run({QStringLiteral("pas"), example, path("drugi/vezba.tkv")});
        QCOMPARE(two.code, 0);
        QCOMPARE(readAll(path("Zadatak.pas")), expected);
        QByteArray vezba = expected;
        // vezba.tkv has the same bytes as the example, so its program may differ in its name
        // alone; the file name's first letter becomes a capital, as Vezba.pas shows.
        vezba.replace("program Zadatak(", "program Vezba(");
        QCOMPARE(readAll(path("drugi/Vezba.pas")), vezba);

        // Two documents of one name into one folder: the second wins, and says so.
        const Run apart = run({QStringLiteral("pas"), path("drugi/vezba.tkv"), example, QStringLiteral("-o"),
                               path("drugi")});
        QCOMPARE(apart.code, 0);
        // Different program names in one folder do not clash, so there is no word on the error
        // stream.
        QVERIFY(apart.err.isEmpty());
        QVERIFY(QFile::copy(example, path("Vezba.tkv")));
        // drugi/vezba.tkv and Vezba.tkv both become Vezba.pas. Overwriting is reported but is no
        // failure, so the exit code stays 0.
        const Run clash = run({QStringLiteral("pas"), path("drugi/vezba.tkv"), path("Vezba.tkv"),
                               QStringLiteral("-o"), path("drugi")});
        QCOMPARE(clash.code, 0);
        QVERIFY2(clash.err.contains(path("Vezba.tkv") + QStringLiteral(": prepisuje ")), qPrintable(clash.err));
        QCOMPARE(readAll(path("drugi/Vezba.pas")), vezba);
    }

    void checkReportsOpenStructuresAndMissingEnd()
    {
        Session s;
        s.ui.measure = qtTextWidth;
        // Diagram 0 is left with an open while loop and no END; diagram P is finished. The faults
        // reported must therefore be two, both in diagram 0.
        s.command(MenuCommand::prvi, {"i := 0"});
        s.command(MenuCommand::wpo, {"i < 10"});
        s.command(MenuCommand::prvi, {"i := i + 1"});
        s.newSubDiagram(false, 720, 20, {"P"});
        s.command(MenuCommand::prvi, {"x := 1"});
        s.command(MenuCommand::kp);
        QVERIFY(writeDiagramFile(s.editor, path("otvoreno.tkv").toStdString()).ok());

        const Run good = run({QStringLiteral("check"), example});
        QCOMPARE(good.code, 0);
        QVERIFY(!good.out.contains(QStringLiteral("nije zatvorena")));
        QVERIFY(!good.out.contains(QStringLiteral("nema END")));
        QVERIFY(good.out.contains(QStringLiteral("otvara se")));

        // An unfinished diagram fails the check, after every file is checked.
        const Run r = run({QStringLiteral("check"), path("otvoreno.tkv"), example});
        QCOMPARE(r.code, 1);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QStringList open = lines.filter(QStringLiteral("otvoreno.tkv"));
        // A size of 1 also shows that the finished diagram P is not accused of the same.
        QCOMPARE(open.filter(QStringLiteral("nije zatvorena struktura while petlja")).size(), 1);
        QVERIFY(open.filter(QStringLiteral("while petlja"))
                    .constFirst()
                    .contains(QStringLiteral("dijagram 0 (glavni program)")));
        QVERIFY(open.filter(QStringLiteral("while petlja")).constFirst().contains(QStringLiteral("\"i < 10\"")));
        QCOMPARE(open.filter(QStringLiteral("nema END")).size(), 1);
        QVERIFY(open.filter(QStringLiteral("nema END")).constFirst().contains(QStringLiteral("dijagram 0")));
        QVERIFY(lines.filter(QStringLiteral("zadatak.tkv")).filter(QStringLiteral("nije zatvorena")).isEmpty());

        // A file that does not open is named, the others are still checked.
        const Run bad = run({QStringLiteral("check"), path("nema.tkv"), example});
        QCOMPARE(bad.code, 1);
        QVERIFY(bad.out.contains(path("nema.tkv") + QStringLiteral(": ne otvara se: Datoteka \"") + path("nema.tkv")
                                 + QStringLiteral("\" ne moze da se otvori: ") + QStringLiteral("nema takve datoteke ili foldera")));
        QVERIFY(bad.out.contains(example + QStringLiteral(": otvara se")));
    }

    void checkListsTheAlgorithmsWarningsOnTheirBlocks()
    {
        // c is given a value and never read; the loop's condition depends on
        // i, which nothing in its body changes.
        Session s;
        s.ui.measure = qtTextWidth;
        s.command(MenuCommand::unos, {"a, b"});
        // Two statements share one block, so the while loop is block 3: START, input, this block,
        // loop. The warning about c names the block by its first line.
        s.command(MenuCommand::prvi, {"c := a + b", "i := 0"});
        s.command(MenuCommand::wpo, {"i < a"});
        s.command(MenuCommand::iznos, {"b"});
        s.command(MenuCommand::wkr);
        s.command(MenuCommand::kp);
        QVERIFY(writeDiagramFile(s.editor, path("upozorenja.tkv").toStdString()).ok());
        QFile declarations(path("deklaracije.txt"));
        QVERIFY(declarations.open(QIODevice::WriteOnly) && declarations.write("var a, b, c, i: integer;\n") > 0);
        declarations.close();

        const QString file = path("upozorenja.tkv");
        const Run r = run({QStringLiteral("check"), file, QStringLiteral("--declarations"), path("deklaracije.txt")});
        QCOMPARE(r.code, 0); // warnings alone: the program still runs
        // The whole output is compared, so a warning too many, such as one about the declared
        // variables, would fail as much as one missing.
        QCOMPARE(r.out, file + QStringLiteral(": otvara se; sve strukture su zatvorene, svaki dijagram ima END\n")
                            + file + QStringLiteral(": dijagram 0, blok 2 (Prav, \"c := a + b\"): Upozorenje: Promenljiva "
                                                    "\"c\" dobija vrednost, a nigde se ne cita\n")
                            + file + QStringLiteral(": dijagram 0, blok 3 (While petlja > Pocetak, \"i < a\"): Upozorenje: "
                                                    "Telo petlje ne menja nista od cega zavisi uslov (i, a): petlja se "
                                                    "mozda nikad ne zavrsava\n"));
        QCOMPARE(r.err, QString());
        const Run strict = run({QStringLiteral("check"), QStringLiteral("--strict"), file});
        QCOMPARE(strict.code, 1);
        // --strict changes the exit code alone. The run above also had no declarations, so the
        // warnings here do not depend on them.
        QCOMPARE(strict.out, r.out);
        // Clean: 0 with --strict too.
        QCOMPARE(run({QStringLiteral("check"), QStringLiteral("--strict"), example}).code, 0);
        const Run help = run({QStringLiteral("--help")});
        for (const char *part : {"check DATOTEKA.tkv... [--declarations DATOTEKA] [--strict]", "Upozorenje: poruka",
                                 "sa --strict i kad ima upozorenja"})
            QVERIFY2(help.out.contains(QLatin1String(part)), part);
    }

    void dumpRoundTripsEveryStoredField()
    {
        const Run r = run({QStringLiteral("dump"), example});
        QCOMPARE(r.code, 0);
        QJsonParseError perr;
        const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &perr);
        QVERIFY2(perr.error == QJsonParseError::NoError, qPrintable(perr.errorString()));
        const QJsonObject root = doc.object();
        // keys() gives the names sorted, whatever their order in the text.
        QCOMPARE(root.keys(), (QStringList{"caption", "connectors", "diagrams", "koja_lista", "koje_mesto",
                                           "lastDiagramIndex"}));
        QCOMPARE(root["caption"].toString(), QStringLiteral("Tokovnik - Zadatak"));
        // An index from 0, so 1 means two diagrams.
        QCOMPARE(root["lastDiagramIndex"].toInt(), 1);
        QCOMPARE(root["koja_lista"].toInt(), 0);
        QCOMPARE(root["koje_mesto"].toInt(), 0);

        // Against the records of the file, byte offset by byte offset.
        const QByteArray bytes = readAll(example);
        // The file is records alone, one after another and of equal length, so the record number
        // times recordSize is where a block begins.
        QCOMPARE(bytes.size() % recordSize, 0);
        // The same document in memory supplies what the dump is held against besides the records:
        // the number of blocks in each diagram, their text and the condition that holds each.
        Session source;
        buildExample(source);
        const QJsonArray diagrams = root["diagrams"].toArray();
        QCOMPARE(diagrams.size(), 2);
        // Counts on across the diagrams, since the blocks of diagram 1 follow those of diagram 0
        // in the file.
        int record = 0;
        for (int d = 0; d < diagrams.size(); ++d) {
            const QJsonArray blocks = diagrams[d].toArray();
            QCOMPARE(blocks.size(), qsizetype(count(source.list(d))));
            for (int i = 0; i < blocks.size(); ++i, ++record) {
                const QJsonObject b = blocks[i].toObject();
                const QByteArray rec = bytes.mid(record * recordSize, recordSize);
                QCOMPARE(b["index"].toInt(), i);
                QCOMPARE(b["oblik"].toInt(), int(static_cast<unsigned char>(rec[fieldNamed("oblik").offset])));
                // Going by the table, a 32-bit field added to blockFields is compared without a
                // change here. Fields on the nest node and those of other forms are passed over;
                // pos, yesBranch, endp and oblik are compared by name.
                for (const BlockField &f : blockFields) {
                    if (f.onNode || (f.file != FileForm::int32 && f.file != FileForm::lineCount))
                        continue;
                    const QString name = QString::fromLatin1(f.name.data(), qsizetype(f.name.size()));
                    QVERIFY2(b[name].toInteger() == field32(rec, f.offset),
                             qPrintable(QStringLiteral("%1 of block %2.%3").arg(name).arg(d).arg(i)));
                }
                QCOMPARE(b["endp"].toBool(), rec[fieldNamed("endp").offset] != 0);
                const QJsonObject nest = b["nest"].toObject();
                QCOMPARE(nest["pos"].toInteger(), field32(rec, fieldNamed("pos").offset));
                QCOMPARE(nest["yesBranch"].toBool(), rec[fieldNamed("yesBranch").offset] != 0);
                QCOMPARE(nest["kind"].toInt(), b["oblik"].toInt());
                QCOMPARE(b["prip"].toInt(), d);
                // Of all the blocks only the first of the main diagram is selected.
                QCOMPARE(b["selektovan"].toBool(), d == 0 && i == 0);

                const TBlok &orig = source.at(i, d);
                QStringList lines;
                for (const QJsonValue &l : b["lines"].toArray())
                    lines << l.toString();
                // Only for shapes that carry text do the lines have to agree.
                if (carriesText(orig.oblik)) {
                    QStringList expected;
                    for (int k = 0; k < orig.lineCount(); ++k)
                        expected << QString::fromStdString(orig.lines[static_cast<std::size_t>(k)]);
                    QCOMPARE(lines, expected);
                }
                // The parent is the condition whose branch holds the block.
                const NestNode *parent = orig.nest->parent;
                if (!parent) {
                    QVERIFY(nest["parent"].isNull());
                } else {
                    // The dump names the parent by its index in the same diagram, so the block
                    // that owns the node is searched for by the node's address.
                    int owner = -1;
                    for (int k = 0; k < blocks.size(); ++k)
                        if (source.at(k, d).nest == parent)
                            owner = k;
                    QCOMPARE(nest["parent"].toInt(-1), owner);
                }
            }
        }
        // Every record has been compared with one block, and none is left over at the end of the
        // file.
        QCOMPARE(record * recordSize, bytes.size());
        const QJsonArray branch = diagrams[0].toArray()[8].toObject()["lines"].toArray();
        QCOMPARE(branch[0].toString(), QStringLiteral("'malo \"\\ ok'"));
        QCOMPARE(branch[1].toString(), QStringLiteral("'ćčžšđ'"));

        // Connectors as the reader placed them, then as "Obnovi" places them.
        FakeUi ui;
        ui.measure = qtTextWidth;
        Editor e(ui);
        openHere(e, example, "Zadatak");
        // A connector is four numbers: left, top, width, height. The comparison is made twice
        // against the same e, which is rearranged between the two.
        const auto compareConnectors = [&](const QJsonArray &got) {
            QCOMPARE(got.size(), qsizetype(e.connectors.size()));
            for (int k = 0; k < got.size(); ++k) {
                const QJsonArray seg = got[k].toArray();
                const Segment &s = e.connectors[static_cast<std::size_t>(k)];
                QCOMPARE(seg.size(), 4);
                QCOMPARE(seg[0].toInteger(), s.left);
                QCOMPARE(seg[1].toInteger(), s.top);
                QCOMPARE(seg[2].toInteger(), s.width);
                QCOMPARE(seg[3].toInteger(), s.height);
            }
        };
        compareConnectors(root["connectors"].toArray());
        // Without a connector the comparison would have had nothing to fail on.
        QVERIFY(!e.connectors.empty());

        const Run obnovi = run({QStringLiteral("dump"), example, QStringLiteral("--obnovi")});
        QCOMPARE(obnovi.code, 0);
        // What --obnovi has to equal: the height of each block in both diagrams worked out afresh,
        // and only then Sredi1Click, so that the placing starts from the new heights.
        for (auto &list : e.diagrams)
            for (auto &b : *list)
                updateBlockHeight(*b);
        Sredi1Click(e);
        const QJsonObject after = QJsonDocument::fromJson(obnovi.out.toUtf8()).object();
        compareConnectors(after["connectors"].toArray());
        const QJsonArray mainAfter = after["diagrams"].toArray()[0].toArray();
        for (int i = 0; i < mainAfter.size(); ++i) {
            QCOMPARE(mainAfter[i].toObject()["Top"].toInteger(), e.diagram(0)[static_cast<std::size_t>(i)]->Top);
            QCOMPARE(mainAfter[i].toObject()["refy"].toInteger(), e.diagram(0)[static_cast<std::size_t>(i)]->refy);
        }
    }

    void imageMatchesTheEditorsExport()
    {
        const Run r = run({QStringLiteral("image"), example, path("slika.png")}, true);
        QCOMPARE(r.code, 0);
        FakeUi ui;
        // With another measure of text the blocks could come out in other sizes, and the pictures
        // would not match.
        ui.measure = qtTextWidth;
        Editor e(ui);
        openHere(e, example, "Zadatak");
        QString error;
        QVERIFY(exportImage(e, path("ovde.png"), &error));
        QImage cliImage(path("slika.png"));
        QVERIFY(!cliImage.isNull());
        QCOMPARE(cliImage, QImage(path("ovde.png")));
        // Only the file named; a larger one when asked for, as the editor's.
        QVERIFY(!QFile::exists(path("slika@2x.png")));
        QCOMPARE(run({QStringLiteral("image"), example, path("velika.png"), QStringLiteral("--scale"), QStringLiteral("3")}).code, 0);
        QVERIFY(exportImage(e, path("ovde3.png"), &error, 3));
        QCOMPARE(QImage(path("velika.png")), QImage(path("ovde3.png")));
        QCOMPARE(QImage(path("velika.png")).size(), cliImage.size() * 3);
        // 0 and 5 are numbers out of range, x and the empty text no numbers at all. They are wrong
        // arguments, exit code 2, and leave no file behind.
        for (const char *scale : {"0", "5", "x", ""}) {
            const Run bad = run({QStringLiteral("image"), example, path("losa.png"), QStringLiteral("--scale"), QLatin1String(scale)});
            QCOMPARE(bad.code, 2);
            QVERIFY(!QFile::exists(path("losa.png")));
        }

        // For these two formats only the exit code and a file of some size are asked for here.
        for (const char *ext : {"svg", "pdf"}) {
            const QString out = path(QStringLiteral("slika.%1").arg(QLatin1String(ext)));
            QCOMPARE(run({QStringLiteral("image"), example, out}).code, 0);
            QVERIFY(QFileInfo(out).size() > 1000);
        }
    }

    // "print" writes the pages "Stampaj" prints: the same pages, pixel for
    // pixel, for a document taller and wider than a page.
    void printWritesTheEditorsPages()
    {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        Session s;
        s.ui.measure = qtTextWidth;
        // 70 blocks make the document taller than a page, and the sub-diagram placed 1400 across
        // makes it wider, so pages are needed in both directions.
        for (int i = 0; i < 70; ++i)
            s.command(MenuCommand::prvi, {"blok " + std::to_string(i)});
        s.command(MenuCommand::kp);
        s.newSubDiagram(false, 1400, 20, {"Daleko"});
        s.command(MenuCommand::kp);
        const QString file = path("Strane.tkv");
        QVERIFY(writeDiagramFile(s.editor, file.toStdString()).ok());

        const Run r = run({QStringLiteral("print"), file, path("alat.pdf")}, true);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        FakeUi ui;
        Editor e(ui);
        openHere(e, file, "Strane");
        // The editor's own road: the printer "Stampaj" prepares, printing to a PDF file.
        QPrinter printer(QPrinter::ScreenResolution);
        preparePrinter(printer, e);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path("editor.pdf"));
        QString error;
        QVERIFY2(printDocument(e, printer, &error), qPrintable(error));
        // Draws each page at 72 dots to the inch into prefix-N.png and reads the pictures by name.
        // pdftoppm pads N with zeros to one width, so the order by name is the order of the pages.
        // A failed conversion gives an empty list.
        auto pages = [&](const QString &pdf, const QString &prefix) {
            QProcess conv;
            conv.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), pdf, path(prefix)});
            QList<QImage> images;
            if (!conv.waitForFinished(60000) || conv.exitCode() != 0)
                return images;
            for (const QString &f : QDir(tmp.path()).entryList({prefix + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
                images << QImage(path(f));
            return images;
        };
        const QList<QImage> tool = pages(path("alat.pdf"), QStringLiteral("alat"));
        const QList<QImage> editor = pages(path("editor.pdf"), QStringLiteral("editor"));
        // Two empty lists would be equal, so more than one page is demanded first.
        QVERIFY(tool.size() > 1);
        QCOMPARE(tool.size(), editor.size());
        for (int i = 0; i < tool.size(); ++i)
            QVERIFY2(tool[i] == editor[i], qPrintable(QStringLiteral("page %1").arg(i + 1)));

        // Wrong arguments end with 2: a format that is no PDF, or no output named. A document that
        // cannot be read ends with 1 and leaves no PDF.
        QCOMPARE(run({QStringLiteral("print"), file, path("strane.png")}).code, 2);
        QCOMPARE(run({QStringLiteral("print"), file}).code, 2);
        QCOMPARE(run({QStringLiteral("print"), path("nema.tkv"), path("nema.pdf")}).code, 1);
        QVERIFY(!QFile::exists(path("nema.pdf")));
    }

    // "print" onto a full disk or past a file-size limit: the old PDF stays
    // byte for byte, no temporary file is left, the message says why, and
    // the tool exits 1. A full temporary folder is no matter: the PDF is
    // written beside its place, and is whole (its trailer) when it goes there.
    void aPrintThatCannotBeWrittenKeepsTheOldPdf()
    {
        Session s;
        for (int i = 0; i < 40; ++i)
            s.command(MenuCommand::prvi, {"blok " + std::to_string(i)});
        const QString file = path("Stampa.tkv");
        QVERIFY(writeDiagramFile(s.editor, file.toStdString()).ok());
        const QByteArray old = "%PDF-1.4 stari, ceo\n%%EOF\n";
        struct Case {
            const char *what;
            bool fullDisk, fullTemporary;
            rlim_t fileSize;
            int error; // the errno its message names; 0 when it prints
        };
        const Case cases[] = {
            {"a full disk", true, false, RLIM_INFINITY, ENOSPC},
            {"a file-size limit", false, false, 8192, EFBIG},
            {"a full temporary folder", false, true, RLIM_INFINITY, 0},
        };
        for (const Case &c : cases) {
            // A new disk of 256 KiB for each case, so that what one case filled does not carry
            // over.
            test::SmallDisk disk(256 << 10);
            if (!disk.mounted())
                QSKIP("no tmpfs can be mounted here (the tests need root)");
            // Only the first case prints onto the small disk; the others print into an ordinary
            // folder named after the case, and the third uses the disk as TMPDIR alone.
            const QString folder = c.fullDisk ? QString::fromStdString(disk.path()) : path(QLatin1String(c.what));
            QVERIFY(QDir().mkpath(folder));
            const QString pdf = folder + QStringLiteral("/stampa.pdf");
            {
                QFile f(pdf);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(old);
            }
            // Listed while the old PDF is there and before fill(), whose own file .filler is taken
            // off the later list.
            const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            // Only now, since the old PDF had to fit on the disk first.
            disk.fill();
            const Run r = run({QStringLiteral("print"), file, pdf}, true, c.fileSize, QString(), RLIM_INFINITY,
                              c.fullTemporary ? QString::fromStdString(disk.path()) : QString());
            if (c.error == 0) {
                QVERIFY2(r.code == 0, qPrintable(QLatin1String(c.what) + QStringLiteral(": ") + r.err));
                const QByteArray bytes = readAll(pdf);
                QVERIFY(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"));
                // This also shows that the limit of 8192 in the case before is one the same
                // document does not fit under.
                QVERIFY(bytes.size() > 8192);
                continue;
            }
            QVERIFY2(r.code == 1, qPrintable(QLatin1String(c.what) + QStringLiteral(": ") + r.err));
            // The words are made from the errno in the table, so they are not spelled out a second
            // time here.
            QVERIFY2(r.err.contains(QString::fromStdString(systemErrorText(c.error))), qPrintable(r.err));
            QCOMPARE(readAll(pdf), old);
            QStringList after = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            after.removeAll(QStringLiteral(".filler"));
            QCOMPARE(after, before);
        }
    }

    // The tool draws with QtGui alone: neither Qt's widgets nor its printing
    // support is loaded, directly or through another library, so that it
    // runs where there is no display and no printer.
    void theToolLoadsNoWidgets()
    {
        QProcess ldd;
        // ldd also lists the libraries that other libraries bring in.
        ldd.start(QStringLiteral("ldd"), {cli});
        QVERIFY(ldd.waitForFinished(60000));
        QCOMPARE(ldd.exitCode(), 0);
        const QString libraries = QString::fromUtf8(ldd.readAllStandardOutput());
        // Finding QtGui first shows that the list is a real one, so that the two absences below
        // mean something.
        QVERIFY2(libraries.contains(QStringLiteral("libQt6Gui")), qPrintable(libraries));
        QVERIFY2(!libraries.contains(QStringLiteral("libQt6Widgets")), qPrintable(libraries));
        QVERIFY2(!libraries.contains(QStringLiteral("libQt6PrintSupport")), qPrintable(libraries));
    }

    // A picture is drawn and written in bands of rows, so that a PNG of a
    // document whose whole picture would take more memory than the tool may
    // have is made all the same (6,000 statements: 1 million pixels). What a format cannot hold is refused with a word
    // before anything is drawn, leaving no file; SVG and PDF take any size,
    // a PDF taller than a PDF page in pages cut between blocks, without the
    // empty ones between blocks far apart.
    void picturesOfAnySize_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("format");
        // Empty when the picture is to be made, otherwise words its refusal must contain.
        QTest::addColumn<QString>("refusal");
        // 0 in the rows of other formats, where it is not looked at.
        QTest::addColumn<int>("pdfPageCount");
        QTest::addColumn<int>("scale");
        QTest::newRow("tall document, PNG") << "visok" << "png" << "" << 0 << 1;
        QTest::newRow("tall document, PNG at twice the size") << "visok" << "png" << "" << 0 << 2;
        // As many pages as its height needs: -1.
        QTest::newRow("tall document, PDF") << "visok" << "pdf" << "" << -1 << 1;
        QTest::newRow("tall document, SVG") << "visok" << "svg" << "" << 0 << 1;
        // At scale 1 the picture is 5000040 x 163, the block's width and 40 more; doubled it is
        // 10000080 x 326, too large.
        QTest::newRow("block 5,000,000 wide, PNG at twice the size")
            << "sirok" << "png" << "slika je prevelika za PNG (10000080 x 326 piksela)" << 0 << 2;
        QTest::newRow("block 5,000,000 wide, SVG") << "sirok" << "svg" << "" << 0 << 1;
        QTest::newRow("block 5,000,000 wide, PDF") << "sirok" << "pdf" << "" << 1 << 1;
        QTest::newRow("block 2,000,000,000 down, PNG")
            << "daleko" << "png" << "slika je prevelika za PNG (" << 0 << 1;
        QTest::newRow("block 2,000,000,000 down, SVG") << "daleko" << "svg" << "" << 0 << 1;
        // Two pages, and not the hundred thousand and more that a height of 2,000,000,000 would
        // fill: the empty stretch between the blocks is left out.
        QTest::newRow("block 2,000,000,000 down, PDF") << "daleko" << "pdf" << "" << 2 << 1;
    }

    void picturesOfAnySize()
    {
        QFETCH(QString, document);
        QFETCH(QString, format);
        QFETCH(QString, refusal);
        QFETCH(int, pdfPageCount);
        QFETCH(int, scale);
        const QString file = path(document + QStringLiteral(".tkv"));
        // The first row that needs a document builds it and later rows reuse the file, as the tall
        // one takes 6000 commands; a row run alone still gets its own.
        if (!QFile::exists(file)) {
            if (document == QLatin1String("visok")) {
                Session s;
                for (int i = 0; i < 6000; ++i)
                    s.command(MenuCommand::prvi, {"s := " + std::to_string(i)});
                QVERIFY(writeDiagramFile(s.editor, file.toStdString()).ok());
            } else if (document == QLatin1String("sirok")) {
                writeOddDocument(file, fieldNamed("Width").offset, 5000000);
            } else {
                writeOddDocument(file, fieldNamed("Top").offset, 2000000000);
            }
        }
        const QString out = path(document + QStringLiteral(".") + format);
        // A refusal comes before any drawing, whatever memory there is. Under
        // AddressSanitizer the tool maps its shadow memory outside any limit.
#if defined(__SANITIZE_ADDRESS__)
        const rlim_t memory = RLIM_INFINITY;
#else
        // 400 << 20 is 419,430,400 bytes of address space, or 400 MiB; the 400 is made an rlim_t
        // first, so that the shift is done in that type.
        const rlim_t memory = refusal.isEmpty() ? rlim_t{400} << 20 : RLIM_INFINITY;
#endif
        QStringList args{QStringLiteral("image"), file, out};
        if (scale > 1)
            args << QStringLiteral("--scale") << QString::number(scale);
        const Run r = run(args, true, RLIM_INFINITY, QString(), memory);
        if (!refusal.isEmpty()) {
            QCOMPARE(r.code, 1);
            QVERIFY2(r.err.contains(refusal), qPrintable(r.err));
            QVERIFY(!QFile::exists(out));
            return;
        }
        QVERIFY2(r.code == 0, qPrintable(r.err));
        FakeUi ui;
        Editor e(ui);
        QVERIFY(readDiagramFile(e, file.toStdString()).ok());
        const DocRect area = exportArea(e);
        if (format == QLatin1String("png")) {
            // QImageReader takes the size from the file's header, so the large picture is not
            // decoded here.
            QCOMPARE(QImageReader(out).size(), QSize(toInt(area.width()), toInt(area.height())) * scale);
            QVERIFY(!QFile::exists(path(document + QStringLiteral("@2x.png"))));
        } else if (format == QLatin1String("svg")) {
            QSvgRenderer svg(out);
            QVERIFY(svg.isValid());
            // The SVG keeps the document's own units whatever its size; they are compared as
            // 64-bit integers, since a height here can reach two thousand million.
            QCOMPARE(qint64(svg.viewBox().width()), qint64(area.width()));
            QCOMPARE(qint64(svg.viewBox().height()), qint64(area.height()));
        } else {
            if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
                QSKIP("pdfinfo (poppler-utils) is not installed");
            const QList<QSizeF> pages = pdfPages(out);
            if (pdfPageCount < 0) {
                QVERIFY(pages.size() > 1);
                // 0.75 turns the document's units into points, and a page holds at most 14400 of
                // those: a height of 48000 is 36000 points, 2.5 pages, so at least 3. More are
                // allowed, because a cut falls between blocks and not at the very foot of a page.
                QVERIFY(pages.size() >= std::ceil(double(area.height()) * 0.75 / 14400));
            } else {
                QCOMPARE(pages.size(), pdfPageCount);
            }
            // Half a point is allowed for rounding.
            for (const QSizeF &page : pages)
                QVERIFY(page.width() <= 14400.5 && page.height() <= 14400.5);
        }
    }

    void badArgumentsAndUnreadableFiles_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        // The data function also makes the files its rows name, and runs before any of them.
        const QString junk = path("smece.tkv");
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(300, '\x7f'));
        f.close();

        // Code 2 is for a command line that cannot be understood, code 1 for a file that cannot be
        // read or written; the last column is a piece of the message, such as the argument or the
        // file at fault.
        QTest::newRow("no command") << QStringList{} << 2 << "komanda";
        QTest::newRow("unknown command") << QStringList{"pretvori", example} << 2 << "pretvori";
        QTest::newRow("pas without files") << QStringList{"pas"} << 2 << "datoteka";
        QTest::newRow("-o without folder") << QStringList{"pas", example, "-o"} << 2 << "-o";
        QTest::newRow("unknown option") << QStringList{"check", "--brzo", example} << 2 << "--brzo";
        QTest::newRow("image format") << QStringList{"image", example, path("slika.bmp")} << 2 << "slika.bmp";
        QTest::newRow("image one argument") << QStringList{"image", example} << 2 << "image";
        QTest::newRow("dump two files") << QStringList{"dump", example, example} << 2 << "dump";
        QTest::newRow("missing file") << QStringList{"dump", path("nema.tkv")} << 1
                                      << "Datoteka \"" + path("nema.tkv") + "\" ne moze da se otvori: "
                                             + QStringLiteral("nema takve datoteke ili foldera");
        QTest::newRow("a folder") << QStringList{"pas", tmp.path()} << 1 << tmp.path();
        QTest::newRow("not a diagram") << QStringList{"image", junk, path("smece.png")} << 1 << junk;
        const QString program = path("program.pas");
        QFile pas(program);
        QVERIFY(pas.open(QIODevice::WriteOnly));
        pas.write("begin\n  x := 1\nend.\n");
        pas.close();
        QTest::newRow("import one argument") << QStringList{"import", program} << 2 << "import";
        QTest::newRow("--declarations without a name")
            << QStringList{"import", program, path("p.tkv"), "--declarations"} << 2 << "--declarations";
        QTest::newRow("import of a missing program") << QStringList{"import", path("nema.pas"), path("p.tkv")} << 1
                                                     << path("nema.pas");
        QTest::newRow("import into a missing folder")
            << QStringList{"import", program, path("nema/p.tkv")} << 1 << path("nema/p.tkv");
        QTest::newRow("unwritable output")
            << QStringList{"image", example, path("nema/slika.png")} << 1
            << "Datoteka \"" + path("nema/slika.png") + "\" ne moze da se snimi: "
                   + QStringLiteral("nema takve datoteke ili foldera");
    }

    void badArgumentsAndUnreadableFiles()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, says);
        const Run r = run(args);
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        // What goes wrong is told on the error stream alone, so that standard output holds nothing
        // that could be taken for a result.
        QVERIFY(r.out.isEmpty());
        // Only the row "not a diagram" names this picture; a document that is refused must not
        // leave an output behind.
        QVERIFY(!QFile::exists(path("smece.png")));
    }

    void helpDocumentsEveryCommand()
    {
        const Run r = run({QStringLiteral("--help")});
        QCOMPARE(r.code, 0);
        // A word left out of the help text fails by name, since the word itself is the message.
        for (const char *word : {"pas", "-o", "image", ".svg", ".pdf", "--scale", "print", "strana N od M", "check", "dump",
                                 "--obnovi", "\"connectors\"", "\"parent\"", "import", "--declarations"})
            QVERIFY2(r.out.contains(QLatin1String(word)), word);
    }
};

QTEST_MAIN(CliTest)
#include "cli_test.moc"
