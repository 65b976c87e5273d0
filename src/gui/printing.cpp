#include "gui/printing.h"

#include "document/atomicfile.h"
#include "render/printpages.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <string_view>

namespace tok {

void preparePrinter(QPrinter &printer, const Editor &editor)
{
    preparePages(printer);
    printer.setDocName(QString::fromStdString(editor.documentName()));
}

bool printDocument(const Editor &editor, QPrinter &printer, QString *error)
{
    // A PDF is printed aside and then put in place whole, as every file the
    // editor writes: a failure leaves no empty or cut file and keeps an old one.
    const QString target = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    QTemporaryDir aside;
    if (!target.isEmpty())
        printer.setOutputFileName(aside.filePath(QStringLiteral("stampa.pdf")));
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        printed = paintPages(editor, printer, printer.resolution(), painter);
        printed = painter.end() && printed;
    }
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
    const WriteResult written = writeFileAtomically(
        QFile::encodeName(target).toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written.ok() && error)
        *error = QString::fromStdString(writeErrorText(written, target.toStdString()));
    return written.ok();
}

bool runPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog Print1(&printer, parent);
    Print1.setObjectName(QStringLiteral("Print1"));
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
