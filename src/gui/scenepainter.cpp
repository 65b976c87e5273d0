/*
 * Turns the editor's model into pixels. Model coordinates become clamped Qt rectangles, and the
 * same rectangles decide what gets painted and how large an exported image is. paintScene takes
 * the block order from its caller, so a list made once by blockStacking can serve several paints.
 * renderScene runs the whole chain itself: bounds, image, stacking, paint.
 */
#include "gui/scenepainter.h"

#include "model/canvas.h"
#include "gui/qtcanvas.h"

#include <algorithm>
#include <limits>

namespace tok {

// A quarter of int's range leaves room for sums: with left and width both cut to 536870911, the
// right edge is still near 1073741822 and fits a 32-bit int.
int toInt(std::int64_t v)
{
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

// The pointers are borrowed from the editor's lists, so the order has to be made anew after a
// block is added or deleted.
std::vector<const TBlok *> blockStacking(const Editor &editor)
{
    std::vector<const TBlok *> order;
    order.reserve(static_cast<std::size_t>(editor.blockCount()));
    for (const auto &list : editor.diagrams)
        for (const auto &b : *list)
            if (b)
                order.push_back(b.get());
    std::sort(order.begin(), order.end(),
              [](const TBlok *a, const TBlok *b) { return a->serial < b->serial; });
    return order;
}

void paintScene(const Editor &editor, QPainter &painter, const QRect &clip, bool markSelection,
                const std::vector<const TBlok *> &stacking, const RunMarks *marks)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);

    // A segment is a rectangle outlined in black and filled white; one pixel
    // thin, it shows as a line.
    painter.setPen(Qt::NoPen);
    for (const Segment &s : editor.connectors) {
        const QRect r = segmentRect(s);
        if (r.isEmpty() || !r.intersects(clip))
            continue;
        if (r.width() == 1 || r.height() == 1) {
            painter.fillRect(r, Qt::black);
        } else {
            painter.fillRect(r, Qt::white);
            painter.setPen(Qt::black);
            painter.setBrush(Qt::NoBrush);
            // A one pixel pen makes drawRect cover one pixel more than the given size each way, so
            // a 10 by 6 segment is drawn as 9 by 5 to stay within its own pixels.
            painter.drawRect(r.adjusted(0, 0, -1, -1));
            painter.setPen(Qt::NoPen);
        }
    }

    auto paintBlock = [&](const TBlok &b) {
        const QRect r = blockRect(b);
        if (r.isEmpty() || !r.intersects(clip))
            return;
        painter.save();
        // Intersecting keeps a clip the caller has set, and the save and restore around it keep
        // this block's clip from cutting off the next block.
        painter.setClipRect(r, Qt::IntersectClip);
        painter.fillRect(r, Qt::white);
        QtCanvas canvas(painter);
        const bool current = marks && marks->current == b.serial;
        if (current)
            canvas.setColours(QColor(0, 110, 0), QColor(190, 240, 190));
        // The block a run stopped on keeps its run colours even when it is selected.
        canvas.setPenColor(markSelection && b.selektovan && !current ? Color::red : Color::black);
        drawBlock(b, canvas, false);
        if (marks && marks->breakpoints.count(b.serial)) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(200, 0, 0));
            painter.drawEllipse(QRect(r.left() + 2, r.top() + 2, 9, 9));
        }
        painter.restore();
    };
    for (const TBlok *b : stacking)
        paintBlock(*b);
    painter.restore();
}

QRect sceneBounds(const Editor &editor)
{
    QRect bounds;
    for (const auto &list : editor.diagrams)
        for (const auto &b : *list)
            bounds |= blockRect(*b);
    for (const Segment &s : editor.connectors)
        bounds |= segmentRect(s);
    return bounds;
}

QImage renderScene(const Editor &editor, bool markSelection, int margin)
{
    QRect bounds = sceneBounds(editor);
    // An empty scene still yields an image: one pixel with a margin of 10 gives 21 by 21.
    if (bounds.isEmpty())
        bounds = QRect(0, 0, 1, 1);
    const QRect area = bounds.adjusted(-margin, -margin, margin, margin);
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Bounds that start at 30,40 with a margin of 10 put canvas point 20,30 on pixel 0,0.
    painter.translate(-area.topLeft());
    paintScene(editor, painter, area, markSelection, blockStacking(editor));
    painter.end();
    return image;
}

} // namespace tok
