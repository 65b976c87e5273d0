#pragma once
// The block canvas on a QPainter: screen, printer and images all draw through it.
#include "model/canvas.h"

#include <QFont>
#include <QPainter>
#include <QPoint>

namespace tok {

// The Qt font a block draws with at `points` (8 points is 11 pixels, 6 is 8).
QFont blockQFont(BlockFont family, int points = 8);

class QtCanvas : public Canvas {
public:
    // Draws on `painter`, which must stay active while the canvas is used,
    // with the document point (originX, originY) at the painter's (0, 0).
    explicit QtCanvas(QPainter &painter, std::int64_t originX = 0, std::int64_t originY = 0);
    // What black and white draw as from here on (a block shown in colours of its own).
    void setColours(const QColor &ink, const QColor &paper);
    // The outline's width in document pixels from here on (1 unless a mark asks for more).
    void setPenWidth(int width);

    void setPenColor(Color c) override;
    void setBrushColor(Color c) override;
    void setFont(BlockFont family, int points) override;
    void moveTo(std::int64_t x, std::int64_t y) override;
    void lineTo(std::int64_t x, std::int64_t y) override;
    void polygon(const std::vector<Point> &points) override;
    void ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void textOut(std::int64_t x, std::int64_t y, const std::string &utf8) override;
    int textWidth(const std::string &utf8) override;

private:
    void applyPen();
    QColor toQColor(Color c) const;

    // Document coordinates relative to the origin, as the painter takes them.
    QPoint at(std::int64_t x, std::int64_t y) const;

    QPainter &p_;
    std::int64_t originX_, originY_;
    QColor ink_ = Qt::black;
    QColor paper_ = Qt::white;
    QColor pen_ = Qt::black;
    QColor brush_ = Qt::white;
    int penWidth_ = 1;
    QFont font_;
    QPoint pos_;
};

} // namespace tok
