/*
 * Lays the diagram out on pages and paints them to a printer, a PDF file or the print preview. The
 * two menu commands and printToPdf each set up a QPrinter first, because printLayout derives scale
 * and page cuts from the resolution and page layout the printer has at that moment. paintPages
 * does the drawing for all of them, on a painter already begun. printDocument wraps it for real
 * output and routes a PDF through a temporary folder.
 */
#include "gui/printing.h"

#include "document/atomicfile.h"
#include "gui/pagination.h"
#include "gui/qtcanvas.h"
#include "gui/scenepainter.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tok {
namespace {

// The footer's band under the drawing and its text, in document pixels.
constexpr int footerPixels = 24;
constexpr int footerTextPixels = 11;

// In the printer's own units. Callers use only the width and height, since the painter's origin
// already lies at this rectangle's corner.
QRect paintRect(const QPrinter &printer)
{
    return printer.pageLayout().paintRectPixels(printer.resolution());
}

// Works in printer units, without the drawing's scale, so the footer keeps its size when a wide
// drawing is shrunk. `number` counts from 1.
void paintFooter(QPainter &painter, const QRect &page, const PrintLayout &layout, const QString &name, int number)
{
    painter.save();
    QFont font = blockQFont(BlockFont::interfaceFont);
    // With 6.25 units to a pixel the text is 69 units high. At least 1, since QFont takes no pixel
    // size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(footerTextPixels * layout.unitsPerPixel))));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRect band(0, page.height() - layout.footerHeight, page.width(), layout.footerHeight);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignBottom, name);
    painter.drawText(band, Qt::AlignRight | Qt::AlignBottom,
                     QStringLiteral("strana %1 od %2").arg(number).arg(layout.pages.size()));
    painter.restore();
}

} // namespace

// For example, with one unit to a pixel, a page of 700 by 1000 and a drawing 1400 wide, the scale
// is 0.5, the footer takes 24 units, and 976 / 0.5 gives 1952 document rows a page.
PrintLayout printLayout(const SceneIndex &scene, const QPrinter &printer)
{
    PrintLayout layout;
    const QRect page = paintRect(printer);
    const DocRect area = drawnArea(scene);
    layout.unitsPerPixel = printer.resolution() / static_cast<double>(documentDpi);
    layout.footerHeight = static_cast<int>(std::lround(footerPixels * layout.unitsPerPixel));
    // Scaled down to the page's width, never up past the screen's size.
    layout.scale = std::min(1.0, page.width() / (static_cast<double>(area.width()) * layout.unitsPerPixel));
    const double rowUnits = layout.unitsPerPixel * layout.scale;
    // Rounded down, so that a full page of rows never reaches into the footer's band.
    const auto pageRows = static_cast<std::int64_t>(std::floor((page.height() - layout.footerHeight) / rowUnits));
    layout.pages = pageStrips(scene, area, std::max<std::int64_t>(pageRows, 1));
    return layout;
}

// The margins leave 180 by 267 mm of the A4 sheet for drawing and footer together. Called before a
// dialog is shown, so that what the user picks there is not overwritten.
void preparePrinter(QPrinter &printer, const Editor &editor)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(QString::fromStdString(editor.documentName()));
}

// The layout is worked out anew on each call, so paper or orientation changed in a dialog counts.
// False when the printer refuses a new page; the pages after it are then not painted.
bool paintPages(const Editor &editor, QPrinter &printer, QPainter &painter)
{
    const SceneIndex scene(editor);
    const PrintLayout layout = printLayout(scene, printer);
    const QRect page = paintRect(printer);
    const QString name = QString::fromStdString(editor.documentName());
    const double s = layout.unitsPerPixel * layout.scale;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        // Beginning the painter has already opened the first page, so a new one is asked for only
        // from the second on.
        if (p > 0 && !printer.newPage())
            return false;
        const DocRect &strip = layout.pages[p];
        painter.save();
        // The painter's origin is the printable area's top-left corner.
        painter.scale(s, s);
        // In document pixels, as the scale is already set. A block that runs past the strip is cut
        // at its edge and does not show in the footer or beyond the page's rows.
        painter.setClipRect(QRectF(0, 0, static_cast<double>(strip.width()), static_cast<double>(strip.height())));
        paintScene(scene, painter, strip, strip.left, strip.top, PaintOptions{});
        // Drops the scale and the clip before the footer, which lies below the clipped strip and
        // would not show.
        painter.restore();
        paintFooter(painter, page, layout, name, static_cast<int>(p + 1));
    }
    return true;
}

// `error` may be null; it is set only on failure. An empty `target` below means output to a real
// printer, which is finished once the painter has ended.
bool printDocument(const Editor &editor, QPrinter &printer, QString *error)
{
    // A PDF is printed aside and then put in place whole, as every file the
    // editor writes: a failure leaves no empty or cut file and keeps an old one.
    const QString target = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    // Removed with its contents when the function returns, so the PDF has to be read back before
    // that.
    QTemporaryDir aside;
    // Set before the painter begins, because the output file is opened then.
    if (!target.isEmpty())
        printer.setOutputFileName(aside.filePath(QStringLiteral("stampa.pdf")));
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        printed = paintPages(editor, printer, painter);
        // end() comes first in the condition so that it runs even after a failed page: it
        // completes the output, and can fail itself.
        printed = painter.end() && printed;
    }
    // Put back on success and failure alike, so that the caller's printer names its own file
    // again; the preview may print from the same printer more than once.
    if (!target.isEmpty())
        printer.setOutputFileName(target);
    if (!printed) {
        if (error)
            *error = QStringLiteral("Stampanje nije uspelo.");
        return false;
    }
    if (target.isEmpty())
        return true;
    QFile pdf(aside.filePath(QStringLiteral("stampa.pdf")));
    const QByteArray bytes = pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
    // The path is given in the encoding the system uses for file names, while the message below
    // takes it as UTF-8, which fromStdString expects.
    const WriteResult written = writeFileAtomically(
        QFile::encodeName(target).toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written.ok() && error)
        *error = QString::fromStdString(writeErrorText(written, target.toStdString()));
    return written.ok();
}

// Needs no dialog and shows no message: a failure is reported through the result and `error`
// alone.
bool printToPdf(const Editor &editor, const QString &path, QString *error)
{
    QPrinter printer(QPrinter::ScreenResolution);
    preparePrinter(printer, editor);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return printDocument(editor, printer, error);
}

// The choices are stored in `printer` itself; false means that the user cancelled.
bool runPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog Print1(&printer, parent);
    Print1.setObjectName(QStringLiteral("Print1"));
    // Selection, page range and current page are switched off because paintPages paints the whole
    // document and looks at none of them.
    Print1.setOption(QAbstractPrintDialog::PrintSelection, false);
    Print1.setOption(QAbstractPrintDialog::PrintPageRange, false);
    Print1.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return Print1.exec() == QDialog::Accepted;
}

namespace {

// A printer for a menu command. With no printer installed the dialogs offer
// only a PDF file; it is named after the document, in the current
// directory, as "Snimi PAS" names its file.
void prepareMenuPrinter(QPrinter &printer, const Editor &editor)
{
    preparePrinter(printer, editor);
    // A name ending in .pdf also switches QPrinter to PDF output, which printDocument then
    // recognises by the format.
    if (QPrinterInfo::availablePrinters().isEmpty())
        printer.setOutputFileName(
            QDir::current().filePath(QString::fromStdString(editor.documentName()) + QStringLiteral(".pdf")));
}

void printShowingFailure(const Editor &editor, QPrinter &printer, QWidget *parent)
{
    QString error;
    if (!printDocument(editor, printer, &error))
        QMessageBox::critical(parent, QStringLiteral("Tokovnik"), error);
}

} // namespace

// A cancelled dialog ends the command without output or message.
void Stampaj1Click(const Editor &editor, QWidget *parent)
{
    QPrinter printer(QPrinter::ScreenResolution);
    prepareMenuPrinter(printer, editor);
    if (runPrintDialog(printer, parent))
        printShowingFailure(editor, printer, parent);
}

void PregledStampe1Click(const Editor &editor, QWidget *parent)
{
    QPrinter printer(QPrinter::ScreenResolution);
    prepareMenuPrinter(printer, editor);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PregledStampe"));
    preview.setWindowTitle(QStringLiteral("Pregled stampe"));
    // The dialog emits this whenever it needs the pages again, as after a change of paper or
    // orientation, so the handler may run many times and lays out afresh each time. Capturing by
    // reference holds because exec below blocks until the dialog closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter *target) {
        // The preview's own pages are drawn straight, on the engine it lends
        // the printer; a PDF printed from it is put in place whole, as
        // "Stampaj" puts it.
        const QPaintEngine *engine = target->paintEngine();
        // The output format alone does not tell the two cases apart: with a PDF printer it can say
        // PDF while the pages are drawn for the screen. The engine's type shows which is going on.
        if (engine && engine->type() == QPaintEngine::Pdf && target->outputFormat() == QPrinter::PdfFormat
            && !target->outputFileName().isEmpty()) {
            printShowingFailure(editor, *target, &preview);
            return;
        }
        // Created only on this path, since printDocument begins a painter of its own and a device
        // takes one at a time. Its destructor ends the painting.
        QPainter painter(target);
        paintPages(editor, *target, painter);
    });
    preview.exec();
}

} // namespace tok
