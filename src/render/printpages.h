#pragma once
// The pages of "Stampaj", "Pregled stampe" and the batch tool's "print":
// every diagram of the document on as many pages as it needs, drawn by the
// screen's paint code from document coordinates (never from where the window
// is scrolled), in the page's printable area, scaled down to the page's width
// when wider, cut between blocks, with the document's name and "strana N od
// M" at the foot. Any paged device takes them: the printer the dialogs
// choose, or a PDF written without a printer.
#include "model/editor.h"
#include "render/sceneindex.h"

#include <QString>

#include <vector>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;

namespace tok {

// How a document is laid out on pages of a device.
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

// The pages of `scene` on paper of `page` at `resolution` dots per inch.
PrintLayout printLayout(const SceneIndex &scene, const QPageLayout &page, int resolution);

// The paper and margins every job starts from: A4, 15 mm.
QPageLayout startingPageLayout();
void preparePages(QPagedPaintDevice &device);

// Draws every page on `device` at `resolution` dots per inch, which
// `painter` is active on, starting with the page the painter began on.
bool paintPages(const Editor &editor, QPagedPaintDevice &device, int resolution, QPainter &painter);

// The pages as a PDF file at `path` on paper of `page` at `resolution`:
// what the batch tool writes (on the paper every job starts from, at the
// screen's resolution), and what "Stampaj" writes for a PDF printer. The
// file is written beside its place and goes there only when the pages were
// drawn to their end and it is a whole PDF, every byte of it on the disk;
// otherwise the old file stays, and `error` says why.
bool printToPdf(const Editor &editor, const QString &path, QString *error);
bool printToPdf(const Editor &editor, const QString &path, QString *error, const QPageLayout &page, int resolution);

} // namespace tok
