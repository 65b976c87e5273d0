// "Izvezi sliku...": PNG (with its 2x copy), SVG and PDF of a document with a
// main program and a procedure, painted as the screen paints it.
#include "gui/guihelpers.h"
#include "sampledocument.h"

#include "gui/exportdialog.h"
#include "render/imageexport.h"
#include "render/qtcanvas.h"
#include "render/scenepainter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <sys/stat.h>
#include <cstring>

using namespace tok;
using namespace tok::test;

namespace {

// Counts a pixel as ink when its grey value is below 250, so a faint antialiased fringe passes as
// white. With a margin of 20 in a picture 200 wide, columns 0 to 19 and 180 to 199 are checked
// over the full height. A null image has no pixels and passes, so callers check the size or
// isNull() first.
bool marginIsWhite(const QImage &img, int margin)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool inMargin = x < margin || y < margin || x >= img.width() - margin
                || y >= img.height() - margin;
            if (inMargin && qGray(img.pixel(x, y)) < 250)
                return false;
        }
    return true;
}

// Does nothing unless TOKOVNIK_DOCS_OUT names a folder. A failing QVERIFY in here marks the test
// as failed but returns only from this helper.
void copyToDocs(const QString &from, const QString &name)
{
    const QString docs = qEnvironmentVariable("TOKOVNIK_DOCS_OUT");
    if (docs.isEmpty())
        return;
    // QFile::copy does not overwrite, so an earlier picture has to go first. The result is ignored
    // because there may be none.
    QFile::remove(QDir(docs).filePath(name));
    QVERIFY(QFile::copy(from, QDir(docs).filePath(name)));
}

} // namespace

// The tests share one temporary folder, and their file names differ partly by case alone: primer,
// PRIMER and Primer. The listings therefore match case, and the file system has to tell case
// apart.
class ExportTest : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;

    QString path(const QString &name) const { return QDir(tmp.path()).filePath(name); }

private slots:
    // Qt Test runs this slot first and skips the tests if it fails, so they can rely on the
    // folder.
    void initTestCase() { QVERIFY(tmp.isValid()); }

    void pngIsTheScreenPictureCroppedWithItsMargin()
    {
        Session s;
        buildSampleDocument(s, 720);
        QVERIFY(s.ui.shownMessages.empty());
        QCOMPARE(s.editor.diagrams.size(), std::size_t(2));
        // Exporting must leave the flag as it finds it: set here and still set afterwards, then
        // cleared and still clear after the last export.
        s.editor.modified = true;

        const QRect bounds = toQRect(sceneBounds(s.editor));
        QString error;
        QVERIFY2(exportImage(s.editor, path("primer.png"), &error), qPrintable(error));
        QVERIFY(s.editor.modified);

        QImage img(path("primer.png"));
        // The 40 is the margin of 20 on both sides: bounds of 300 by 500 give a picture of 340 by
        // 540.
        QCOMPARE(img.size(), bounds.size() + QSize(40, 40));
        // Exactly the screen's painting, without the red selection outline.
        QImage screen = renderScene(s.editor, false, exportMargin).convertToFormat(img.format());
        // QImage's comparison also looks at the pixel format, hence the conversion above.
        QCOMPARE(img, screen);
        // Shows that something is selected and would be drawn red. Without this, finding no red in
        // the exported file would prove nothing.
        QImage marked = renderScene(s.editor, true, exportMargin);
        bool red = false;
        for (int y = 0; y < marked.height() && !red; ++y)
            for (int x = 0; x < marked.width() && !red; ++x)
                red = isRed(marked.pixel(x, y));
        QVERIFY(red);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QVERIFY(!isRed(img.pixel(x, y)));

        QVERIFY(marginIsWhite(img, exportMargin));
        // The document point that lands on pixel (0, 0). With bounds starting at (100, 50) it is
        // (80, 30), so the point (100, 50) is looked for at pixel (20, 20).
        const QPoint origin = bounds.topLeft() - QPoint(exportMargin, exportMargin);
        for (const QPoint &p : inkPoints(s.editor))
            QVERIFY2(darkNear(img, p - origin), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));

        // Only the file asked for; a larger one only when asked for, with
        // twice the pixels and twice the resolution.
        QCOMPARE(QDir(tmp.path()).entryList({QStringLiteral("primer*")}, QDir::Files | QDir::CaseSensitive), QStringList{"primer.png"});
        QVERIFY2(exportImage(s.editor, path("primer-2x.png"), &error, 2), qPrintable(error));
        QImage big(path("primer-2x.png"));
        QCOMPARE(big.size(), img.size() * 2);
        // Resolutions are whole numbers of pixels per metre, so doubling can be off by one: 192
        // pixels to the inch round to 7559, while twice 3780 is 7560.
        QVERIFY(qAbs(big.dotsPerMeterX() - 2 * img.dotsPerMeterX()) <= 1);
        // 96 pixels to the inch are 96 / 0.0254 = 3779.5 to the metre.
        QVERIFY(qAbs(img.dotsPerMeterX() - 3780) <= 1);
        QVERIFY(marginIsWhite(big, 2 * exportMargin));
        for (const QPoint &p : inkPoints(s.editor))
            QVERIFY(darkNear(big, (p - origin) * 2));

        s.editor.modified = false;
        // The extension is recognised in capitals too.
        QVERIFY(exportImage(s.editor, path("PRIMER.PNG"), &error));
        QVERIFY(!s.editor.modified);
        QCOMPARE(QImage(path("PRIMER.PNG")), img);
        copyToDocs(path("primer.png"), QStringLiteral("export-example.png"));
    }

    void svgAndPdfKeepTheOnScreenSize()
    {
        Session s;
        buildSampleDocument(s, 720);
        const QRect area = toQRect(exportArea(s.editor));
        const QPoint origin = area.topLeft();
        QString error;

        QVERIFY2(exportImage(s.editor, path("primer.svg"), &error), qPrintable(error));
        QSvgRenderer svg(path("primer.svg"));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), area.size()));
        // As large as the view box, so the SVG is rendered one to one and the ink points need only
        // the shift by origin. A new QImage is uninitialised, hence the fill.
        QImage fromSvg(area.size(), QImage::Format_RGB32);
        fromSvg.fill(Qt::white);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter p(&fromSvg);
            svg.render(&p);
        }
        for (const QPoint &p : inkPoints(s.editor))
            QVERIFY(darkNear(fromSvg, p - origin));
        // One pixel less than the margin, because a vector renderer may spread an edge line into
        // the pixel beside it.
        QVERIFY(marginIsWhite(fromSvg, exportMargin - 1));
        QFile svgFile(path("primer.svg"));
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        const QByteArray svgText = svgFile.readAll();
        // The size is given in millimetres; at 96 pixels to the inch it is the
        // on-screen size.
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\""))
                .match(QString::fromUtf8(svgText));
        QVERIFY(size.hasMatch());
        // A width of 960 pixels is 254 mm; half a pixel leaves room for rounded millimetres.
        QVERIFY(qAbs(size.captured(1).toDouble() / 25.4 * 96 - area.width()) < 0.5);
        QVERIFY(qAbs(size.captured(2).toDouble() / 25.4 * 96 - area.height()) < 0.5);
        // Text stays text, so the picture can be searched and scaled.
        QVERIFY(svgText.contains("Ispis(x: integer)"));
        QVERIFY(svgText.contains("f := f * n"));

        QVERIFY2(exportImage(s.editor, path("primer.pdf"), &error), qPrintable(error));
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        // The skip ends the test here: the SVG has been checked by now, but neither vector file is
        // copied to the documentation.
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed; the PDF cannot be looked at");
        QProcess conv;
        // At 96 dots to the inch the page comes out at its on-screen size. With -singlefile no
        // page number is added, so the output is primer-pdf.png.
        conv.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                              QStringLiteral("-singlefile"), path("primer.pdf"), path("primer-pdf")});
        QVERIFY(conv.waitForFinished(60000));
        QCOMPARE(conv.exitCode(), 0);
        QImage fromPdf(path("primer-pdf.png"));
        QVERIFY(!fromPdf.isNull());
        QVERIFY(qAbs(fromPdf.width() - area.width()) <= 1);
        QVERIFY(qAbs(fromPdf.height() - area.height()) <= 1);
        for (const QPoint &p : inkPoints(s.editor))
            QVERIFY2(darkNear(fromPdf, p - origin), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        QVERIFY(marginIsWhite(fromPdf, exportMargin - 1));

        copyToDocs(path("primer.svg"), QStringLiteral("export-example.svg"));
        copyToDocs(path("primer.pdf"), QStringLiteral("export-example.pdf"));
    }

    void theMenuDialogChoosesTheFormat()
    {
        Session s;
        buildSampleDocument(s, 720);
        const QString startDir = QDir::currentPath();
        // The dialog's suggested name is resolved against the current directory. That is a setting
        // of the whole process, so the last line puts the old one back.
        QVERIFY(QDir::setCurrent(tmp.path()));
        // Offered under the document's name, as a PNG, and only that file.
        guitest::answerNextFileDialog(QString());
        // The answer is arranged before this call because the dialog opens and closes inside it.
        // The empty answer accepts the suggested name.
        QVERIFY(exportImageDialog(s.editor, nullptr));
        const QImage plain(path("Primer.png"));
        QVERIFY(!plain.isNull());
        QCOMPARE(QDir(tmp.path()).entryList({QStringLiteral("Primer*")}, QDir::Files | QDir::CaseSensitive), QStringList{"Primer.png"});
        // The scale chosen in the dialog, by its label's Alt key and the
        // arrows, which leave the name typed as it was.
        guitest::answerNextFileDialog(QString(), [](QFileDialog *dialog) {
            auto *scale = dialog->findChild<QComboBox *>(QStringLiteral("razmera"));
            QLineEdit *name = guitest::fileNameField(dialog);
            QVERIFY(scale && name);
            name->clear();
            QTest::keyClicks(name, QStringLiteral("Dvostruko.png"));
            QTest::keyClick(dialog, Qt::Key_R, Qt::AltModifier);
            QVERIFY(scale->hasFocus());
            QTest::keyClick(scale, Qt::Key_Down);
            QCOMPARE(name->text(), QStringLiteral("Dvostruko.png"));
        });
        QVERIFY(exportImageDialog(s.editor, nullptr));
        // Twice the plain size shows that one press of Down moved from the default scale to the
        // double one.
        QCOMPARE(QImage(path("Dvostruko.png")).size(), plain.size() * 2);
        // A name typed without extension takes the chosen format's.
        guitest::answerNextFileDialog(QStringLiteral("crtez"), [](QFileDialog *dialog) {
            dialog->selectNameFilter(QStringLiteral("SVG slika (*.svg)"));
        });
        QVERIFY(exportImageDialog(s.editor, nullptr));
        QVERIFY(QSvgRenderer(path("crtez.svg")).isValid());
        // The current directory stays where "Snimi" expects it.
        QCOMPARE(QDir::currentPath(), QDir(tmp.path()).canonicalPath());
        QDir::setCurrent(startDir);
    }

    void failuresSayWhy()
    {
        Session s;
        QString error;
        QVERIFY(!exportImage(s.editor, path("slika.bmp"), &error));
        QVERIFY(error.contains(path("slika.bmp")));
        QVERIFY(error.contains(QStringLiteral(".png")));
        QVERIFY(!QFile::exists(path("slika.bmp")));

        for (const char *ext : {"png", "svg", "pdf"}) {
            const QString target = path(QStringLiteral("nema/slika.%1").arg(QLatin1String(ext)));
            // Cleared so that the message of the previous format cannot satisfy the comparison.
            // All three formats must give the same text.
            error.clear();
            QVERIFY(!exportImage(s.editor, target, &error));
            QCOMPARE(error, "Datoteka \"" + target + "\" ne moze da se snimi: " + QStringLiteral("nema takve datoteke ili foldera"));
        }

        // A FIFO is refused, not opened: a writer would wait on it forever.
        const QString fifo = path(QStringLiteral("cev.png"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        error.clear();
        // The name ends in .png, so the refusal comes from the kind of file and not from its
        // extension.
        QVERIFY(!exportImage(s.editor, fifo, &error));
        QCOMPARE(error, "Datoteka \"" + fifo + "\" ne moze da se snimi: to nije obicna datoteka");
        // The FIFO must survive the refusal, neither deleted nor replaced by a picture.
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    }
};

// Creates the QApplication that the widgets and fonts need. The class is declared in a .cpp file,
// so its moc output is included below.
QTEST_MAIN(ExportTest)
#include "export_test.moc"
