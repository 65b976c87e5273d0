/*
 * Lays a document out on paper and paints it page by page, on a device the caller gives or into a
 * PDF file. The layout is worked out first: the scale, the footer's height and the strip of
 * document rows for each page. paintPages then draws a strip and a footer on each page, and
 * printToPdf runs it on a QPdfWriter whose bytes go through writeStreamed. Strips are in document
 * pixels and the footer in device units, so the painter's scale has to be changed between them.
 */
#include "render/printpages.h"

#include "render/pagination.h"
#include "render/qtcanvas.h"
#include "render/scenepainter.h"
#include "render/streamedfile.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace tok {
namespace {

// The footer's band under the drawing and its text, in document pixels.
constexpr int footerPixels = 24;
constexpr int footerTextPixels = 11;

// Works in device units from the printable area's corner, so the strip's scale and clip must be
// undone before it is called. At 300 dpi the text is 11 * 3.125 = 34.375 units, rounded to 34.
void paintFooter(QPainter &painter, const QRect &page, const PrintLayout &layout, const QString &name, int number)
{
    painter.save();
    QFont font = blockQFont(BlockFont::interfaceFont);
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

PrintLayout printLayout(const SceneIndex &scene, const QPageLayout &pageLayout, int resolution)
{
    PrintLayout layout;
    const QRect page = pageLayout.paintRectPixels(resolution);
    const DocRect area = drawnArea(scene);
    layout.unitsPerPixel = resolution / static_cast<double>(documentDpi);
    layout.footerHeight = static_cast<int>(std::lround(footerPixels * layout.unitsPerPixel));
    // Scaled down to the page's width, never up past the screen's size.
    layout.scale = std::min(1.0, page.width() / (static_cast<double>(area.width()) * layout.unitsPerPixel));
    // On a page of 680 by 1009 units at 96 dpi, a drawing 1360 wide gets the scale 0.5, and (1009
    // - 24) / 0.5 = 1970 rows fit above the footer. Rounding down keeps a part of a row from
    // running into the footer.
    const double rowUnits = layout.unitsPerPixel * layout.scale;
    const auto pageRows = static_cast<std::int64_t>(std::floor((page.height() - layout.footerHeight) / rowUnits));
    layout.pages = pageStrips(scene, area, std::max<std::int64_t>(pageRows, 1));
    return layout;
}

QPageLayout startingPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

void preparePages(QPagedPaintDevice &device) { device.setPageLayout(startingPageLayout()); }

// The layout is computed from the device's page layout and `resolution`, so the first must be set
// beforehand and the second must be the device's own.
bool paintPages(const Editor &editor, QPagedPaintDevice &device, int resolution, QPainter &painter)
{
    const SceneIndex scene(editor);
    const PrintLayout layout = printLayout(scene, device.pageLayout(), resolution);
    const QRect page = device.pageLayout().paintRectPixels(resolution);
    const QString name = QString::fromStdString(editor.documentName());
    const double s = layout.unitsPerPixel * layout.scale;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        // The painter began on the first page, so a new one is asked for only between strips.
        if (p > 0 && !device.newPage())
            return false;
        const DocRect &strip = layout.pages[p];
        painter.save();
        // The painter's origin is the printable area's top-left corner.
        painter.scale(s, s);
        // Set after the scaling, so it is in document pixels. A block cut between two pages shows
        // on each just the rows of that page's strip.
        painter.setClipRect(QRectF(0, 0, static_cast<double>(strip.width()), static_cast<double>(strip.height())));
        paintScene(scene, painter, strip, strip.left, strip.top, PaintOptions{});
        painter.restore();
        paintFooter(painter, page, layout, name, static_cast<int>(p + 1));
    }
    return true;
}

bool printToPdf(const Editor &editor, const QString &path, QString *error)
{
    // The screen's pixels, as the printer of the dialogs takes them.
    return printToPdf(editor, path, error, startingPageLayout(), documentDpi);
}

bool printToPdf(const Editor &editor, const QString &path, QString *error, const QPageLayout &page, int resolution)
{
    // These record how far the work got, since the result of writeStreamed alone does not tell
    // which message fits.
    bool drawn = false, painted = false, refused = false;
    const bool written = writeStreamed(
        path,
        [&](const ByteSink &sink) {
            drawn = true;
            SinkDevice device(sink);
            {
                // The painter and the writer are destroyed before the device is asked how it
                // fared, so that what they write on closing is counted too.
                QPdfWriter writer(&device);
                writer.setPageLayout(page);
                writer.setResolution(resolution);
                writer.setTitle(QString::fromStdString(editor.documentName()));
                QPainter painter;
                if (painter.begin(&writer)) {
                    painted = paintPages(editor, writer, resolution, painter);
                    // end() stands on the left so that it runs even when a page failed.
                    painted = painter.end() && painted;
                }
            }
            refused = device.failed();
            return painted && device.isWholePdf();
        },
        error);
    // A file that could not be made or take the bytes says so itself;
    // otherwise the writer stopped short of a whole PDF.
    if (!written && drawn && !refused && error)
        *error = painted ? QStringLiteral("Stampanje nije uspelo: PDF nije ceo (nema svoj kraj), stara datoteka je ostala.")
                         : QStringLiteral("Stampanje nije uspelo: stranice nisu nacrtane do kraja, stara datoteka je ostala.");
    return written;
}

} // namespace tok
