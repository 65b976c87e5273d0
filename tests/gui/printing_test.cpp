// "Stampaj": the page as the printer gets it, printed to a PDF file and
// looked at through pdftoppm.
#include "gui/privatesettings.h"
#include "sampledocument.h"

#include "document/documentcommands.h"
#include "gui/printing.h"
#include "gui/scenepainter.h"
#include "gui/qtcanvas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>

using namespace tok;
using namespace tok::test;

namespace {

// The sample document in a narrower window, so that both diagrams fit on an
// A4 page.
void buildExample(Session &s)
{
    s.ui.width = 700;
    Novi1Click(s.editor);
    buildSampleDocument(s, 540);
}

bool whiteAround(const QImage &img, QPoint p, int r)
{
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (img.rect().contains(q) && qGray(img.pixel(q)) < 250)
                return false;
        }
    return true;
}

// What the print dialog said when it refused to close.
QStringList dialogComplaints;

// Accepts or cancels the print dialog once it is the active modal window. A
// dialog that will not accept says why in a box of its own: the text is
// recorded and both are closed, so that the test fails instead of waiting.
void answerPrintDialog(bool accept)
{
    QTimer::singleShot(50, [accept] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            answerPrintDialog(accept);
            return;
        }
        if (!accept) {
            dialog->reject();
            return;
        }
        QPointer<QPrintDialog> guard(dialog);
        QTimer::singleShot(500, [guard] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                dialogComplaints << box->text();
                box->reject();
            }
            QTimer::singleShot(50, [guard] {
                if (guard && guard->isVisible())
                    guard->reject();
            });
        });
        dialog->accept();
    });
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;
    QString pdftoppm;

    QString path(const QString &name) const { return QDir(tmp.path()).filePath(name); }

    QImage pageImage(const QString &pdf, int dpi, const QString &name)
    {
        QProcess conv;
        conv.start(pdftoppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                              QStringLiteral("-singlefile"), pdf, path(name)});
        if (!conv.waitForFinished(60000) || conv.exitCode() != 0)
            return {};
        return QImage(path(name + QStringLiteral(".png")));
    }

    static void toPdf(QPrinter &printer, const QString &file)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed; printed pages cannot be looked at");
    }

private:
    // Prints through the page function onto a PDF and reads the page back at
    // one image pixel per device pixel.
    QImage printed(Editor &e, const QString &name, QPoint *page)
    {
        QPrinter printer(QPrinter::ScreenResolution);
        toPdf(printer, path(name + QStringLiteral(".pdf")));
        QString error;
        if (!printDocument(e, printer, &error)) {
            qWarning() << error;
            return {};
        }
        const int dpi = printer.resolution();
        *page = printer.pageLayout().paintRectPixels(dpi).topLeft();
        QImage img = pageImage(path(name + QStringLiteral(".pdf")), dpi, name);
        const QSize full = printer.pageLayout().fullRectPixels(dpi).size();
        if (qAbs(img.width() - full.width()) > 1 || qAbs(img.height() - full.height()) > 1)
            return {};
        return img;
    }

private slots:
    void pageShowsBlocksAndLinesWhereTheWindowDoes()
    {
        Session s;
        buildExample(s);
        QVERIFY(s.ui.shownMessages.empty());
        QVERIFY(s.editor.selectedBlock()->selektovan);
        const QList<QPoint> ink = inkPoints(s.editor);

        QPoint page;
        const QImage img = printed(s.editor, QStringLiteral("stampa"), &page);
        QVERIFY(!img.isNull());
        for (const QPoint &p : ink)
            QVERIFY2(darkNear(img, p + page), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QVERIFY2(!isRed(img.pixel(x, y)), "the selection outline is the screen's");
        QVERIFY(whiteAround(img, QPoint(60, 500) + page, 30));
        copyToDocs(path("stampa.png"), QStringLiteral("print-example.png"));

        // Segments the screen does not show, or shows as a box: upward, one
        // pixel, empty, neither thin way.
        const auto pool = s.editor.connectors;
        s.editor.connectors.push_back({60, 520, 1, -40});
        s.editor.connectors.push_back({120, 500, 1, 1});
        s.editor.connectors.push_back({200, 500, 0, 1});
        s.editor.connectors.push_back({260, 500, -5, 1});
        s.editor.connectors.push_back({320, 500, 20, 3});
        const QImage odd = printed(s.editor, QStringLiteral("segmenti"), &page);
        QVERIFY(!odd.isNull());
        QVERIFY(darkNear(odd, QPoint(60, 500) + page));
        QVERIFY(darkNear(odd, QPoint(60, 485) + page));
        QVERIFY(whiteAround(odd, QPoint(60, 530) + page, 3));
        QVERIFY(darkNear(odd, QPoint(120, 500) + page));
        QVERIFY(whiteAround(odd, QPoint(200, 500) + page, 3));
        QVERIFY(whiteAround(odd, QPoint(258, 500) + page, 3));
        QVERIFY(whiteAround(odd, QPoint(330, 501) + page, 3));
        s.editor.connectors = pool;

        // Scrolled, the page shows the window's view: everything moves up and left.
        s.ui.sx = 200;
        s.ui.sy = 40;
        const QImage moved = printed(s.editor, QStringLiteral("pomereno"), &page);
        QVERIFY(!moved.isNull());
        for (const QPoint &p : ink)
            if (p.x() - 200 >= 0 && p.y() - 40 >= 0)
                QVERIFY(darkNear(moved, p - QPoint(200, 40) + page));
        const TBlok &start = s.at(0);
        QVERIFY(whiteAround(moved, QPoint(toInt(start.Left + 50), toInt(start.Top + 10)) + page, 2));
    }

    void throughThePrintDialog()
    {
        Session s;
        buildExample(s);

        // Cancel: no job at all.
        QPrinter cancelled(QPrinter::ScreenResolution);
        toPdf(cancelled, path("otkazano.pdf"));
        answerPrintDialog(false);
        QVERIFY(!runPrintDialog(cancelled, nullptr));
        QVERIFY(!QFile::exists(path("otkazano.pdf")));

        // OK with no printer installed: the dialog's PDF file.
        QPrinter printer(QPrinter::ScreenResolution);
        toPdf(printer, path("dijalog.pdf"));
        answerPrintDialog(true);
        QVERIFY(runPrintDialog(printer, nullptr));
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        QString error;
        QVERIFY2(printDocument(s.editor, printer, &error), qPrintable(error));
        QImage img = pageImage(printer.outputFileName(), printer.resolution(), QStringLiteral("dijalog"));
        QVERIFY(!img.isNull());
        const QPoint page = printer.pageLayout().paintRectPixels(printer.resolution()).topLeft();
        for (const QPoint &p : inkPoints(s.editor))
            QVERIFY(darkNear(img, p + page));

        // The menu command with no printer installed: a PDF named after the
        // document in the current directory.
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            const QString startDir = QDir::currentPath();
            QVERIFY(QDir::setCurrent(tmp.path()));
            answerPrintDialog(true);
            dialogComplaints.clear();
            Stampaj1Click(s.editor, nullptr);
            QDir::setCurrent(startDir);
            QCOMPARE(dialogComplaints, QStringList());
            QImage menu = pageImage(path("Primer.pdf"), printer.resolution(), QStringLiteral("meni"));
            QVERIFY(!menu.isNull());
            for (const QPoint &p : inkPoints(s.editor))
                QVERIFY(darkNear(menu, p + page));
        }

        // The menu command itself, cancelled, leaves the document as it was.
        s.editor.modified = false;
        const auto before = s.editor.connectors;
        answerPrintDialog(false);
        Stampaj1Click(s.editor, nullptr);
        QVERIFY(!s.editor.modified);
        QCOMPARE(s.editor.connectors, before);
    }

    void aJobThatCannotStartSaysWhy()
    {
        Session s;
        QPrinter printer(QPrinter::ScreenResolution);
        toPdf(printer, path("nema/stampa.pdf"));
        QString error;
        QVERIFY(!printDocument(s.editor, printer, &error));
        QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(ENOENT))), qPrintable(error));
    }

    // A PDF is put in place whole or not at all: a read-only old one (which
    // root could overwrite in place) keeps its bytes, and nothing is left.
    void aPdfThatCannotBeWrittenLeavesTheOldOne()
    {
        Session s;
        const QString target = path("zasticen.pdf");
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("stari pdf");
        }
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QStringList before = QDir(path(QString())).entryList(QDir::Files);
        QPrinter printer(QPrinter::ScreenResolution);
        toPdf(printer, target);
        QString error;
        QVERIFY(!printDocument(s.editor, printer, &error));
        QCOMPARE(error, "Datoteka \"" + target + "\" ne moze da se snimi: datoteka je samo za citanje");
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("stari pdf"));
        QCOMPARE(QDir(path(QString())).entryList(QDir::Files), before);
    }

private:
    static void copyToDocs(const QString &from, const QString &name)
    {
        const QString docs = qEnvironmentVariable("TOKOVNIK_DOCS_OUT");
        if (docs.isEmpty())
            return;
        QFile::remove(QDir(docs).filePath(name));
        QVERIFY(QFile::copy(from, QDir(docs).filePath(name)));
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
