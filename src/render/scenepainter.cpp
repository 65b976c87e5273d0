/*
 * Draws a scene's segments and then its blocks on a QPainter, moving 64-bit document coordinates
 * to the given origin before they become Qt's int. paintScene does the drawing with what the index
 * collects for the area; renderScene builds an index, sizes an image by drawnArea and paints into
 * it. Painter state is saved and restored around the whole and around each block, so one block's
 * clip and colours do not reach the next.
 */
#include "render/scenepainter.h"

#include "model/canvas.h"
#include "render/qtcanvas.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tok {

int toInt(std::int64_t v)
{
    // A quarter of the range leaves room for sums: a clamped left plus a clamped width still fits
    // an int.
    constexpr std::int64_t lim = std::numeric_limits<int>::max() / 4;
    return static_cast<int>(std::clamp<std::int64_t>(v, -lim, lim));
}

QRect blockRect(const TBlok &b)
{
    return QRect(toInt(b.Left), toInt(b.Top), toInt(std::max<std::int64_t>(b.Width, 0)),
                 toInt(std::max<std::int64_t>(b.Height, 0)));
}

QRect segmentRect(const Segment &s)
{
    if (!s.visible())
        return QRect();
    return QRect(toInt(s.left), toInt(s.top), toInt(s.width), toInt(s.height));
}

QRect toQRect(const DocRect &r, std::int64_t originX, std::int64_t originY)
{
    if (r.isNull())
        return QRect();
    // The origin is taken off in 64 bits, before the clamp. A block at 5,000,000,000 with the
    // origin at 4,999,999,900 lands at 100; clamped first, it would lose its place.
    return QRect(toInt(r.left - originX), toInt(r.top - originY), toInt(r.width()), toInt(r.height()));
}

namespace {

// A block that differs from the model solution, and its marker.
const QColor differenceInk(150, 70, 0);

} // namespace

void paintScene(const SceneIndex &scene, QPainter &painter, const DocRect &area,
                std::int64_t originX, std::int64_t originY, const PaintOptions &options)
{
    std::vector<const TBlok *> blocks;
    std::vector<const Segment *> segments;
    scene.collect(area, blocks, segments);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A segment is a rectangle outlined in black and filled white; one pixel
    // thin, it shows as a line.
    painter.setPen(Qt::NoPen);
    // Drawn smaller than the document (printing fitted to a page, zoomed
    // out), a line stays one device pixel thick, as the blocks' outlines do.
    const QTransform device = painter.worldTransform();
    const bool shrunk = device.m11() < 1 || device.m22() < 1;
    for (const Segment *s : segments) {
        const QRect r = toQRect(segmentArea(*s), originX, originY);
        if ((r.width() == 1 || r.height() == 1) && shrunk) {
            const QRectF d = device.mapRect(QRectF(r));
            const QPointF at(std::floor(d.left()), std::floor(d.top()));
            painter.save();
            // The rectangle is already in device pixels, so the transform must not apply a second
            // time.
            painter.resetTransform();
            painter.fillRect(QRectF(at, QSizeF(std::max(1.0, std::round(d.width())), std::max(1.0, std::round(d.height())))),
                             Qt::black);
            painter.restore();
        } else if (r.width() == 1 || r.height() == 1) {
            painter.fillRect(r, Qt::black);
        } else {
            painter.fillRect(r, Qt::white);
            painter.setPen(Qt::black);
            painter.setBrush(Qt::NoBrush);
            // With a one pixel pen drawRect reaches one pixel further right and down than its
            // rectangle, hence the smaller one.
            painter.drawRect(r.adjusted(0, 0, -1, -1));
            painter.setPen(Qt::NoPen);
        }
    }
    for (const TBlok *b : blocks) {
        const QRect r = toQRect(blockArea(*b), originX, originY);
        painter.save();
        // Keeps a block's drawing inside its own rectangle. Intersecting preserves a clip the
        // caller has set, and the restore at the end of the loop body lifts this one.
        painter.setClipRect(r, Qt::IntersectClip);
        painter.fillRect(r, Qt::white);
        // A new canvas for each block starts with the default colours and pen width, so marks do
        // not carry over.
        QtCanvas canvas(painter, originX, originY);
        const RunMarks *marks = options.marks;
        const bool current = marks && marks->current == b->serial;
        const bool differs = options.differences && options.differences->blocks.count(b->serial);
        // The stopped block's colours win over a difference's, but a block that is both still gets
        // the wide outline and the diamond.
        if (current)
            canvas.setColours(QColor(0, 110, 0), QColor(190, 240, 190));
        else if (differs)
            canvas.setColours(differenceInk, QColor(255, 228, 170));
        if (differs)
            canvas.setPenWidth(2);
        canvas.setPenColor(options.markSelection && b->selektovan && !current ? Color::red : Color::black);
        drawBlock(*b, canvas, false);
        if (differs) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(Qt::NoPen);
            painter.setBrush(differenceInk);
            // With the right edge at 100 and the top at 20 the centre is (94, 26), and the diamond
            // spans 89 to 99 and 21 to 31, inside the clip.
            const QPoint c(r.right() - 6, r.top() + 6);
            painter.drawPolygon(QPolygon({c + QPoint(0, -5), c + QPoint(5, 0), c + QPoint(0, 5), c + QPoint(-5, 0)}));
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
        if (marks && marks->breakpoints.count(b->serial)) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(200, 0, 0));
            painter.drawEllipse(QRect(r.left() + 2, r.top() + 2, 9, 9));
        }
        painter.restore();
    }
    painter.restore();
}

DocRect sceneBounds(const Editor &editor) { return SceneIndex(editor).bounds(); }

DocRect drawnArea(const SceneIndex &scene, int margin)
{
    // An empty scene with a margin of 10 gives -10 to 10 both ways, a picture of 21 by 21 pixels,
    // so an image never gets size zero from an empty scene.
    const DocRect bounds = scene.bounds().isEmpty() ? DocRect::of(0, 0, 1, 1) : scene.bounds();
    return bounds.adjusted(-margin, -margin, margin, margin);
}

QImage renderScene(const Editor &editor, bool markSelection, int margin)
{
    const SceneIndex scene(editor);
    const DocRect area = drawnArea(scene, margin);
    QImage image(toInt(area.width()), toInt(area.height()), QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, and paintScene fills only under segments and blocks.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintScene(scene, painter, area, area.left, area.top, PaintOptions{markSelection});
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

} // namespace tok
