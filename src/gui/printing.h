#pragma once
// "Stampaj", "Pregled stampe" and the batch tool's "print": every diagram of
// the document on as many pages as it needs, drawn by the screen's paint code
// from document coordinates (never from where the window is scrolled), in the
// page's printable area, scaled down to the page's width when wider, cut
// between blocks, with the document's name and "strana N od M" at the foot.
#include "gui/sceneindex.h"
#include "model/editor.h"

#include <QString>

#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace tok {

// How a document is laid out on pages of a printer.
struct PrintLayout {
    // Device units per document pixel (the document keeps screen pixels at
    // 96 dpi; a 300 dpi printer takes 3.125 units for one), and the scale
    // that fits the document's width on the page, never above 1.
    double unitsPerPixel = 1;
    double scale = 1;
    // The footer's band at the foot of the printable area, in device units;
    // the drawing takes the rows above it.
    int footerHeight = 0;
    // The document rows each page shows, top to bottom, the full width of
    // the drawing each.
    std::vector<DocRect> pages;
};

// The pages of `scene` on `printer` as its page layout now stands.
PrintLayout printLayout(const SceneIndex &scene, const QPrinter &printer);

// Sets the paper and margins every job starts from (A4, 15 mm), and the
// document's name as the job's.
void preparePrinter(QPrinter &printer, const Editor &editor);

// Draws every page on `printer`, which `painter` is active on, starting with
// the page the painter began on.
bool paintPages(const Editor &editor, QPrinter &printer, QPainter &painter);

// One job of every page on `printer`. Returns false with the reason in
// `error` when the job cannot be started or the PDF cannot be put in place.
bool printDocument(const Editor &editor, QPrinter &printer, QString *error);

// The pages as a PDF file at `path`, as "Stampaj" prints them on a
// PDF printer: what the batch tool writes.
bool printToPdf(const Editor &editor, const QString &path, QString *error);

// The print dialog `Print1` on `printer`; true when the user chose to print.
bool runPrintDialog(QPrinter &printer, QWidget *parent);

// The menu commands: dialog, then the job; a failure is shown in a box.
void Stampaj1Click(const Editor &editor, QWidget *parent);
// Qt's print preview of the same pages, printing from it as "Stampaj" does.
void PregledStampe1Click(const Editor &editor, QWidget *parent);

} // namespace tok
