// The screen, the printer, the picture export, the comparison with a model
// solution and the batch tool only read the document: a file saved before
// them and after them is the same file.
#include "gui/guihelpers.h"
#include "gui/sampledocument.h"

#include "document/diagramfile.h"
#include "gui/printing.h"
#include "render/imageexport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPrinter>
#include <QTemporaryDir>

using namespace tok;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// tokovnik-cli with `args`; its standard output, or a null array on failure.
QByteArray cli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(TOKOVNIK_BUILD_DIR "/src/cli/tokovnik-cli"), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

} // namespace

class ViewsOnlyReadTest : public QObject {
    Q_OBJECT
private slots:
    void savingAroundEveryViewGivesTheSameFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The sample document, with its END records as another writer left
        // them: three lines and the height that would fit them.
        test::Session s;
        test::buildSampleDocument(s, 600);
        std::vector<std::uint8_t> bytes = encodeDiagramBytes(s.editor);
        for (std::size_t r = 0; r + recordSize <= bytes.size(); r += recordSize)
            if (bytes[r] == static_cast<std::uint8_t>(oblici::krajp)) {
                bytes[r + fieldNamed("brred").offset] = 3;
                bytes[r + fieldNamed("Height").offset] = 61;
            }
        const QString given = dir.filePath(QStringLiteral("given.tkv"));
        {
            QFile f(given);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(reinterpret_cast<const char *>(bytes.data()), static_cast<qint64>(bytes.size()));
        }

        auto w = guitest::startEditor();
        Editor &e = w->editor;
        QVERIFY(readDiagramFile(e, given.toStdString()).ok());
        e.ui.changed(Changes::document());
        // Both saves in folders of their own under one name, so that the
        // batch tool names them alike.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a")) && QDir(dir.path()).mkpath(QStringLiteral("b")));
        const QString first = dir.filePath(QStringLiteral("a/rad.tkv"));
        QVERIFY(writeDiagramFile(e, first.toStdString()).ok());

        // The screen paints every block.
        w->Form1.canvas()->resize(2000, 2000);
        (void)w->Form1.canvas()->grab();
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("print.pdf")));
        QString error;
        QVERIFY2(printDocument(e, printer, &error), qPrintable(error));
        QVERIFY2(exportImage(e, dir.filePath(QStringLiteral("picture.png")), &error), qPrintable(error));
        QVERIFY2(exportImage(e, dir.filePath(QStringLiteral("picture.svg")), &error), qPrintable(error));
        const QByteArray dump = cli({QStringLiteral("dump"), first});
        QVERIFY(!dump.isEmpty());
        QVERIFY(!cli({QStringLiteral("image"), first, dir.filePath(QStringLiteral("cli.png"))}).isNull());
        // "Uporedi sa..." marks the blocks and lists the differences; the batch tool compares too.
        QVERIFY(w->comparison.compareWith(first));
        (void)w->Form1.canvas()->grab();
        QVERIFY(!cli({QStringLiteral("compare"), first, first, QStringLiteral("--json")}).isNull());
        QVERIFY(!cli({QStringLiteral("similar"), first, given}).isNull());

        const QString second = dir.filePath(QStringLiteral("b/rad.tkv"));
        QVERIFY(writeDiagramFile(e, second.toStdString()).ok());
        QCOMPARE(fileBytes(second), fileBytes(first));
        // The batch tool reads the saved file as the editor holds it: its
        // dump of either file is the same.
        QCOMPARE(cli({QStringLiteral("dump"), second}), dump);
        // END measures as one line from the start.
        const TBlok &end = *e.diagram(0).back();
        QCOMPARE(end.oblik, oblici::krajp);
        QCOMPARE(end.Height, 41);
        QCOMPARE(end.brred, 1);
    }
};

QTEST_MAIN(ViewsOnlyReadTest)
#include "viewsonlyread_test.moc"
