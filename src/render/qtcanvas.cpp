#include "render/qtcanvas.h"

#include <QFontMetrics>
#include <QPolygon>

#include <algorithm>
#include <limits>

namespace tok {
namespace {

int clampInt(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min() / 2,
                                                     std::numeric_limits<int>::max() / 2));
}

} // namespace

QColor QtCanvas::toQColor(Color c) const
{
    switch (c) {
    case Color::red: return Qt::red;
    case Color::white: return paper_;
    case Color::black: break;
    }
    return ink_;
}

void QtCanvas::setColours(const QColor &ink, const QColor &paper)
{
    ink_ = ink;
    paper_ = paper;
}

QFont blockQFont(BlockFont family, int points)
{
    QFont f(family == BlockFont::arial ? QStringLiteral("Arial") : QStringLiteral("Liberation Sans"));
    // Points at 96 dpi, rounded as the other library did: 8 -> 11, 6 -> 8.
    f.setPixelSize(std::max(1, (points * 96 + 36) / 72));
    return f;
}

QtCanvas::QtCanvas(QPainter &painter, std::int64_t originX, std::int64_t originY)
    : p_(painter), originX_(originX), originY_(originY), font_(blockQFont(BlockFont::interfaceFont))
{
    p_.setRenderHint(QPainter::Antialiasing, false);
    applyPen();
    p_.setBrush(brush_);
    p_.setFont(font_);
}

void QtCanvas::setPenWidth(int width)
{
    penWidth_ = std::max(1, width);
    applyPen();
}

void QtCanvas::applyPen()
{
    QPen pen(pen_);
    pen.setWidth(penWidth_);
    // One device pixel however small the picture is drawn (printing fitted
    // to a page, zoomed out); zoomed in, as wide as the zoom makes a pixel,
    // as the connector lines are.
    pen.setCosmetic(p_.worldTransform().m11() <= 1 && p_.worldTransform().m22() <= 1);
    p_.setPen(pen);
}

void QtCanvas::setPenColor(Color c)
{
    pen_ = toQColor(c);
    applyPen();
}

void QtCanvas::setBrushColor(Color c)
{
    brush_ = toQColor(c);
    p_.setBrush(brush_);
}

void QtCanvas::setFont(BlockFont family, int points)
{
    font_ = blockQFont(family, points);
    p_.setFont(font_);
}

QPoint QtCanvas::at(std::int64_t x, std::int64_t y) const
{
    return QPoint(clampInt(x - originX_), clampInt(y - originY_));
}

void QtCanvas::moveTo(std::int64_t x, std::int64_t y) { pos_ = at(x, y); }

void QtCanvas::lineTo(std::int64_t x, std::int64_t y)
{
    const QPoint to = at(x, y);
    p_.drawLine(pos_, to);
    pos_ = to;
}

void QtCanvas::polygon(const std::vector<Point> &points)
{
    QPolygon poly;
    for (const Point &pt : points)
        poly << at(pt.x, pt.y);
    p_.drawPolygon(poly);
}

void QtCanvas::ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    // A QRect outline covers width + 1 pixels; the box's right and bottom
    // edges are exclusive, so the rectangle is one pixel narrower and lower.
    p_.drawEllipse(QRect(at(x1, y1), QSize(clampInt(x2 - x1 - 1), clampInt(y2 - y1 - 1))));
}

void QtCanvas::textOut(std::int64_t x, std::int64_t y, const std::string &utf8)
{
    // Text is drawn in the font's colour (black), whatever the pen.
    const QPen saved = p_.pen();
    p_.setPen(Qt::black);
    const QFontMetrics fm(font_);
    p_.drawText(at(x, y) + QPoint(0, fm.ascent()), QString::fromUtf8(utf8));
    p_.setPen(saved);
}

int QtCanvas::textWidth(const std::string &utf8)
{
    return QFontMetrics(font_).horizontalAdvance(QString::fromUtf8(utf8));
}

} // namespace tok
