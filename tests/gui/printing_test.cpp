// "Stampaj": the pages as the printer gets them, printed to a PDF file and
// looked at through pdftoppm (pictures) and pdftotext (where each word is).
#include "gui/privatesettings.h"
#include "sampledocument.h"

#include "document/documentcommands.h"
#include "gui/printing.h"
#include "render/qtcanvas.h"
#include "render/scenepainter.h"
#include "gui/guihelpers.h"
#include "document/systemerror.h"
#include "support/faults.h"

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
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <cerrno>
#include <map>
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

// A main program of `statements` blocks, each its own word ("k0", "k1",
// ...), and a procedure far to its right: taller and wider than a page.
void buildLargeDocument(Session &s, int statements, std::int64_t procedureLeft)
{
    s.ui.measure = qtTextWidth;
    for (int i = 0; i < statements; ++i)
        s.command(MenuCommand::prvi, {"k" + std::to_string(i)});
    s.command(MenuCommand::kp);
    s.newSubDiagram(false, procedureLeft, 20, {"Daleko(x: integer)"});
    s.command(MenuCommand::prvi, {"p0"});
    s.command(MenuCommand::kp);
}

// A word pdftotext found, on page `page` (from 0), in points from the page's top-left.
struct Word {
    int page;
    QRectF box;
    QString text;
};

// The first dark row and column of an image; (-1, -1) when it is all white.
QPoint firstInk(const QImage &img, int bottom)
{
    int top = -1, left = -1;
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (isDark(img.pixel(x, y))) {
                if (top < 0)
                    top = y;
                if (left < 0 || x < left)
                    left = x;
            }
    return QPoint(left, top);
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
    QString pdftotext;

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
        pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftoppm.isEmpty() || pdftotext.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed; printed pages cannot be looked at");
    }

private:
    // Prints through the page function onto a PDF and reads the first page
    // back at one image pixel per device pixel; `page` is where the
    // document's top-left corner is on it.
    QImage printed(Editor &e, const QString &name, QPoint *page)
    {
        QPrinter printer(QPrinter::ScreenResolution);
        preparePrinter(printer, e);
        toPdf(printer, path(name + QStringLiteral(".pdf")));
        QString error;
        if (!printDocument(e, printer, &error)) {
            qWarning() << error;
            return {};
        }
        const int dpi = printer.resolution();
        const QRect bounds = toQRect(sceneBounds(e));
        *page = printer.pageLayout().paintRectPixels(dpi).topLeft() - bounds.topLeft();
        QImage img = pageImage(path(name + QStringLiteral(".pdf")), dpi, name);
        const QSize full = printer.pageLayout().fullRectPixels(dpi).size();
        if (qAbs(img.width() - full.width()) > 1 || qAbs(img.height() - full.height()) > 1)
            return {};
        return img;
    }

    // Every page of a PDF as an image at `dpi`.
    QList<QImage> pageImages(const QString &pdf, int dpi, const QString &name)
    {
        QProcess conv;
        conv.start(pdftoppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, path(name)});
        if (!conv.waitForFinished(60000) || conv.exitCode() != 0)
            return {};
        QList<QImage> pages;
        for (const QString &f : QDir(tmp.path()).entryList({name + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
            pages << QImage(path(f));
        return pages;
    }

    // Every word of a PDF with its page and box, and the size of each page.
    QList<Word> pdfWords(const QString &pdf, QList<QSizeF> *pages)
    {
        QProcess conv;
        conv.start(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        if (!conv.waitForFinished(60000) || conv.exitCode() != 0)
            return {};
        const QString html = QString::fromUtf8(conv.readAllStandardOutput());
        static const QRegularExpression item(
            QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
                           "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
        QList<Word> words;
        pages->clear();
        for (auto m = item.globalMatch(html); m.hasNext();) {
            const auto g = m.next();
            if (!g.captured(1).isEmpty()) {
                *pages << QSizeF(g.captured(1).toDouble(), g.captured(2).toDouble());
                continue;
            }
            words.push_back({static_cast<int>(pages->size()) - 1,
                             QRectF(QPointF(g.captured(3).toDouble(), g.captured(4).toDouble()),
                                    QPointF(g.captured(5).toDouble(), g.captured(6).toDouble())),
                             g.captured(7)});
        }
        return words;
    }

private slots:
    void aPageShowsWhatTheScreenShowsFromItsTopLeftMargin()
    {
        Session s;
        buildExample(s);
        QVERIFY(s.ui.shownMessages.empty());
        QVERIFY(s.editor.selectedBlock()->selektovan);
        const QList<QPoint> ink = inkPoints(s.editor);

        // Scrolled anywhere, the page shows the document from its first row
        // and column: the window's scroll position is no part of it.
        s.ui.sx = 200;
        s.ui.sy = 40;
        QPoint page;
        const QImage img = printed(s.editor, QStringLiteral("stampa"), &page);
        QVERIFY(!img.isNull());
        for (const QPoint &p : ink)
            QVERIFY2(darkNear(img, p + page), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QVERIFY2(!isRed(img.pixel(x, y)), "the selection outline is the screen's");
        // Nothing in the margins above and left of it; the ink points above
        // put the document's corner at the margins' corner.
        const QPoint corner = toQRect(sceneBounds(s.editor)).topLeft() + page;
        const QPoint inkFrom = firstInk(img, img.height() * 9 / 10);
        QVERIFY(inkFrom.x() >= corner.x() && inkFrom.y() >= corner.y());
        QVERIFY(inkFrom.x() < corner.x() + 15 && inkFrom.y() < corner.y() + 15);
        QVERIFY(whiteAround(img, QPoint(60, 500) + page, 30));
        copyToDocs(path("stampa.png"), QStringLiteral("print-example.png"));

        // Segments print as the screen shows them: an upward one not at all,
        // a one-pixel one as a dot, an empty one or a negative width not,
        // one neither thin way as its box.
        const auto pool = s.editor.connectors;
        s.editor.connectors.push_back({60, 520, 1, -40});
        s.editor.connectors.push_back({120, 500, 1, 1});
        s.editor.connectors.push_back({200, 500, 0, 1});
        s.editor.connectors.push_back({260, 500, -5, 1});
        s.editor.connectors.push_back({320, 500, 20, 3});
        const QImage odd = printed(s.editor, QStringLiteral("segmenti"), &page);
        QVERIFY(!odd.isNull());
        QVERIFY(whiteAround(odd, QPoint(60, 490) + page, 3));
        QVERIFY(darkNear(odd, QPoint(120, 500) + page));
        QVERIFY(whiteAround(odd, QPoint(200, 500) + page, 3));
        QVERIFY(whiteAround(odd, QPoint(258, 500) + page, 3));
        QVERIFY(darkNear(odd, QPoint(320, 500) + page));
        QVERIFY(whiteAround(odd, QPoint(330, 501) + page, 0));
        s.editor.connectors = pool;
    }

    // A document taller and wider than a page: scaled to the page's width,
    // on as many pages as it needs, every block whole on one of them, the
    // first from the top-left margin, the footer on each.
    void aLargeDocumentGoesOnPagesCutBetweenBlocks()
    {
        Session s;
        s.ui.width = 1000;
        Novi1Click(s.editor);
        buildLargeDocument(s, 90, 1500);
        QVERIFY(s.ui.shownMessages.empty());
        s.ui.sx = 700;
        s.ui.sy = 1800;

        QPrinter printer(QPrinter::ScreenResolution);
        preparePrinter(printer, s.editor);
        toPdf(printer, path("veliki.pdf"));
        QString error;
        QVERIFY2(printDocument(s.editor, printer, &error), qPrintable(error));
        QList<QSizeF> pageSizes;
        const QList<Word> words = pdfWords(path("veliki.pdf"), &pageSizes);
        QVERIFY(pageSizes.size() > 1);
        const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
        const DocRect bounds = sceneBounds(s.editor);

        // Each statement's word, once, and the page it is on.
        std::map<QString, Word> found;
        for (const Word &w : words)
            if (w.text.size() > 1 && (w.text[0] == QLatin1Char('k') || w.text == QLatin1String("p0"))) {
                QVERIFY2(!found.count(w.text), qPrintable(w.text));
                found.emplace(w.text, w);
            }
        std::vector<std::pair<const TBlok *, Word>> statements;
        for (const auto &list : s.editor.diagrams)
            for (const auto &b : *list)
                if (b->oblik == oblici::prav) {
                    const QString word = QString::fromStdString(b->lines.at(0));
                    QVERIFY2(found.count(word), qPrintable(word + QStringLiteral(" is on no page")));
                    statements.emplace_back(b.get(), found.at(word));
                }

        // Points per document pixel, from two words far apart on one page:
        // the page's width is the document's, which is not enlarged.
        const auto &[first, firstWord] = statements.front();
        const auto far = std::find_if(statements.rbegin(), statements.rend(),
                                      [&](const auto &st) { return st.second.page == firstWord.page; });
        const double scale = (far->second.box.top() - firstWord.box.top()) / double(far->first->Top - first->Top);
        QVERIFY(scale < 0.75);
        QVERIFY2(qAbs(scale * double(bounds.width()) - paint.width()) < 1.5,
                 qPrintable(QStringLiteral("%1 * %2 on %3").arg(scale).arg(bounds.width()).arg(paint.width())));

        // Where each page starts in the document, from its words: the first
        // page starts at the document's top, at the top margin.
        const double textDrop = firstWord.box.top() - paint.top() - scale * double(first->Top - bounds.top);
        std::vector<double> starts(std::size_t(pageSizes.size()), 0);
        std::vector<bool> known(starts.size(), false);
        for (const auto &[b, w] : statements) {
            const double start = double(b->Top) - (w.box.top() - paint.top() - textDrop) / scale;
            if (known[std::size_t(w.page)])
                QVERIFY2(qAbs(start - starts[std::size_t(w.page)]) < 2 / scale, qPrintable(w.text));
            starts[std::size_t(w.page)] = start;
            known[std::size_t(w.page)] = true;
        }
        for (bool k : known)
            QVERIFY(k);
        QVERIFY(qAbs(starts[0] - double(bounds.top)) < 1 / scale);

        // No block runs over the start of the next page, each lies on its
        // page above the footer, and every block and line is drawn there.
        const int dpi = 96;
        const QList<QImage> images = pageImages(path("veliki.pdf"), dpi, QStringLiteral("veliki"));
        QCOMPARE(images.size(), pageSizes.size());
        images[0].save(path("veliki-prva.png"));
        images[1].save(path("veliki-druga.png"));
        copyToDocs(path("veliki-prva.png"), QStringLiteral("print-large-1.png"));
        copyToDocs(path("veliki-druga.png"), QStringLiteral("print-large-2.png"));
        const double px = dpi / 72.0;
        auto pageOf = [&](double y) {
            std::size_t p = 0;
            while (p + 1 < starts.size() && starts[p + 1] <= y)
                ++p;
            return p;
        };
        auto onPage = [&](std::size_t p, QPoint doc) {
            return QPoint(qRound((paint.left() + scale * double(doc.x() - bounds.left)) * px),
                          qRound((paint.top() + scale * (doc.y() - starts[p])) * px));
        };
        double footerTop = paint.bottom();
        for (const Word &w : words)
            if (w.text == QLatin1String("strana"))
                footerTop = std::min(footerTop, w.box.top());
        for (const auto &list : s.editor.diagrams)
            for (const auto &b : *list) {
                const std::size_t p = pageOf(double(b->Top));
                for (std::size_t q = 1; q < starts.size(); ++q)
                    QVERIFY2(!(double(b->Top) + 1 < starts[q] && starts[q] < double(b->bottom()) - 1),
                             qPrintable(QStringLiteral("block at %1 cut by page %2").arg(b->Top).arg(q + 1)));
                QVERIFY(paint.top() + scale * (double(b->bottom()) - starts[p]) < footerTop);
            }
        for (const QPoint &pt : inkPoints(s.editor)) {
            const std::size_t p = pageOf(pt.y());
            QVERIFY2(darkNear(images[int(p)], onPage(p, pt)),
                     qPrintable(QStringLiteral("%1,%2 on page %3").arg(pt.x()).arg(pt.y()).arg(p + 1)));
        }
        const QPoint inkFrom = firstInk(images.front(), int(footerTop * px) - 2);
        QVERIFY(inkFrom.x() >= qRound(paint.left() * px) && inkFrom.y() >= qRound(paint.top() * px));

        // The footer: the document's name and "strana N od M" on each page.
        for (int p = 0; p < pageSizes.size(); ++p) {
            QStringList foot;
            for (const Word &w : words)
                if (w.page == p && w.box.top() >= footerTop - 0.5)
                    foot << w.text;
            QCOMPARE(foot, QStringList({QStringLiteral("Primer"), QStringLiteral("strana"), QString::number(p + 1),
                                        QStringLiteral("od"), QString::number(pageSizes.size())}));
        }

        // From the origin the pages are the same.
        s.ui.sx = s.ui.sy = 0;
        toPdf(printer, path("veliki0.pdf"));
        QVERIFY(printDocument(s.editor, printer, &error));
        QList<QSizeF> again;
        const QList<Word> words0 = pdfWords(path("veliki0.pdf"), &again);
        QCOMPARE(words0.size(), words.size());
        for (int i = 0; i < words.size(); ++i)
            QVERIFY(words0[i].page == words[i].page && words0[i].box == words[i].box);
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
        preparePrinter(printer, s.editor);
        toPdf(printer, path("dijalog.pdf"));
        answerPrintDialog(true);
        QVERIFY(runPrintDialog(printer, nullptr));
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        QString error;
        QVERIFY2(printDocument(s.editor, printer, &error), qPrintable(error));
        QImage img = pageImage(printer.outputFileName(), printer.resolution(), QStringLiteral("dijalog"));
        QVERIFY(!img.isNull());
        const QPoint page = printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()
            - toQRect(sceneBounds(s.editor)).topLeft();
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
        QVERIFY2(error.contains(QStringLiteral("nema takve datoteke ili foldera")), qPrintable(error));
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

    // "Stampaj" to a PDF file on a full disk or past a file-size limit: the
    // old PDF keeps its bytes, nothing else stays, and a box says why. A
    // full temporary folder is no matter: the PDF is written beside its place.
    void aPrintedPdfThatCannotBeWrittenKeepsTheOldOne()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed: the dialog does not print to a file by itself");
        Session s;
        buildLargeDocument(s, 40, 1400);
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
        const QString startDir = QDir::currentPath();
        const QByteArray startTmp = qgetenv("TMPDIR");
        for (const Case &c : cases) {
            SmallDisk disk(256 << 10);
            if (!disk.mounted())
                QSKIP("no tmpfs can be mounted here (the tests need root)");
            const QString folder = c.fullDisk ? QString::fromStdString(disk.path()) : path(QLatin1String(c.what));
            QVERIFY(QDir().mkpath(folder));
            const QString pdf = folder + QStringLiteral("/Primer.pdf");
            {
                QFile f(pdf);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(old);
            }
            const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            disk.fill();
            // The menu command prints where the document's name says, in the current directory.
            QVERIFY(QDir::setCurrent(folder));
            if (c.fullTemporary)
                qputenv("TMPDIR", QByteArray::fromStdString(disk.path()));
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            const rlimit lowered{c.fileSize, limit.rlim_max};
            // Past the limit a write fails rather than ending the test.
            const auto xfsz = std::signal(SIGXFSZ, SIG_IGN);
            ::setrlimit(RLIMIT_FSIZE, &lowered);
            QString shown;
            const auto waiting = guitest::answerNextMessage(QMessageBox::Ok, &shown);
            answerPrintDialog(true);
            Stampaj1Click(s.editor, nullptr);
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, xfsz);
            *waiting = false;
            qputenv("TMPDIR", startTmp);
            QDir::setCurrent(startDir);
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            if (c.error == 0) {
                QCOMPARE(shown, QString());
                QVERIFY2(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"), c.what);
                QVERIFY(bytes.size() > 8192);
                continue;
            }
            QVERIFY2(shown.contains(QString::fromStdString(systemErrorText(c.error))),
                     qPrintable(QLatin1String(c.what) + QStringLiteral(": ") + shown));
            QCOMPARE(bytes, old);
            QStringList after = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            after.removeAll(QStringLiteral(".filler"));
            QCOMPARE(after, before);
        }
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
