#include "gui/printing.h"

#include "document/atomicfile.h"
#include "gui/scenepainter.h"
#include "model/canvas.h"
#include "gui/qtcanvas.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <string_view>

namespace tok {

void paintPrintPage(const Editor &editor, QPainter &painter, std::int64_t scrollX, std::int64_t scrollY)
{
    painter.save();
    painter.translate(-toInt(scrollX), -toInt(scrollY));
    QtCanvas canvas(painter);
    // The printer's pen for every block: the red outline is the screen's.
    for (const auto &list : editor.diagrams)
        for (const auto &b : *list) {
            canvas.setPenColor(Color::black);
            drawBlock(*b, canvas, false);
        }
    canvas.setPenColor(Color::black);
    for (const Segment &s : editor.connectors) {
        canvas.moveTo(s.left, s.top);
        // A vertical segment prints whatever its height, even upward.
        if (s.width == 1)
            canvas.lineTo(s.left, s.top + s.height);
        else if (s.height == 1 && s.width > 0)
            canvas.lineTo(s.left + s.width, s.top);
    }
    painter.restore();
}

bool printDocument(const Editor &editor, QPrinter &printer, QString *error)
{
    printer.setDocName(QString());
    // A PDF is printed aside and then put in place whole, as every file the
    // editor writes: a failure leaves no empty or cut file and keeps an old one.
    const QString target = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    QTemporaryDir aside;
    if (!target.isEmpty())
        printer.setOutputFileName(aside.filePath(QStringLiteral("stampa.pdf")));
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        paintPrintPage(editor, painter, editor.ui.scrollX(), editor.ui.scrollY());
        printed = painter.end();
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

void Stampaj1Click(const Editor &editor, QWidget *parent)
{
    QPrinter printer(QPrinter::ScreenResolution);
    // With no printer installed the dialog offers only a PDF file; name it
    // after the document, in the current directory, as "Snimi PAS" does.
    if (QPrinterInfo::availablePrinters().isEmpty())
        printer.setOutputFileName(
            QDir::current().filePath(QString::fromStdString(editor.documentName()) + QStringLiteral(".pdf")));
    if (!runPrintDialog(printer, parent))
        return;
    QString error;
    if (!printDocument(editor, printer, &error))
        QMessageBox::critical(parent, QStringLiteral("Tokovnik"), error);
}

} // namespace tok
