#include "gui/printing.h"

#include "render/printpages.h"

#include <QDir>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tok {

void preparePrinter(QPrinter &printer, const Editor &editor)
{
    preparePages(printer);
    printer.setDocName(QString::fromStdString(editor.documentName()));
}

bool printDocument(const Editor &editor, QPrinter &printer, QString *error)
{
    // A PDF file is written as the batch tool writes it, on the paper and at
    // the resolution the dialog chose: beside its place, checked whole, and
    // only then put there, so that a failure keeps the old file.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printToPdf(editor, printer.outputFileName(), error, printer.pageLayout(), printer.resolution());
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        printed = paintPages(editor, printer, printer.resolution(), painter);
        printed = painter.end() && printed;
    }
    if (!printed || printer.printerState() == QPrinter::Error) {
        if (error)
            *error = QStringLiteral("Stampanje nije uspelo.");
        return false;
    }
    return true;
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
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter *target) {
        // The preview's own pages are drawn straight, on the engine it lends
        // the printer; a PDF printed from it is put in place whole, as
        // "Stampaj" puts it.
        const QPaintEngine *engine = target->paintEngine();
        if (engine && engine->type() == QPaintEngine::Pdf && target->outputFormat() == QPrinter::PdfFormat
            && !target->outputFileName().isEmpty()) {
            printShowingFailure(editor, *target, &preview);
            return;
        }
        QPainter painter(target);
        paintPages(editor, *target, target->resolution(), painter);
    });
    preview.exec();
}

} // namespace tok
