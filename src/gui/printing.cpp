#include "gui/printing.h"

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

#include <cerrno>
#include <cstdio>
#include <cstring>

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
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error) {
            QString text = QStringLiteral("Stampanje nije uspelo.");
            // A PDF file that cannot be made: the system says why.
            if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
                std::FILE *f = std::fopen(QFile::encodeName(printer.outputFileName()).constData(), "ab");
                if (f)
                    std::fclose(f);
                else
                    text = printer.outputFileName() + QStringLiteral(": ")
                        + QString::fromLocal8Bit(std::strerror(errno));
            }
            *error = text;
        }
        return false;
    }
    paintPrintPage(editor, painter, editor.ui.scrollX(), editor.ui.scrollY());
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("Stampanje nije uspelo.");
        return false;
    }
    return true;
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
