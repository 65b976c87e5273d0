/*
 * Paints one block as lines, polygons and ellipses on a Canvas. drawBlock picks the origin, draws
 * the entry arrow for the kinds that have one, then the figure for the kind, and last the text
 * through drawLines, so that the white fill of a figure cannot cover its text. Shapes adds the
 * origin to every point, which lets the figures be written in the block's own coordinates. The pen
 * colour is never set here, so the caller's choice applies.
 */
#include "canvas.h"

namespace tok {
namespace {

// Every kind that has no entry arrow sets its own height.
bool hasEntryArrow(oblici k)
{
    switch (k) {
    case oblici::krajif: case oblici::krug: case oblici::krajw: case oblici::krajc:
    case oblici::popr: case oblici::pofu:
        return false;
    default:
        return true;
    }
}

// Wraps a canvas so that every figure is drawn relative to an origin.
class Shapes {
public:
    Shapes(Canvas &c, std::int64_t x0, std::int64_t y0) : c_(c), x0_(x0), y0_(y0) {}
    void line(std::initializer_list<Point> pts)
    {
        // The list needs at least one point: the first only places the pen, and each further one
        // draws a segment.
        auto it = pts.begin();
        c_.moveTo(x0_ + it->x, y0_ + it->y);
        for (++it; it != pts.end(); ++it)
            c_.lineTo(x0_ + it->x, y0_ + it->y);
    }
    void polygon(std::initializer_list<Point> pts)
    {
        std::vector<Point> moved;
        for (const Point &p : pts)
            moved.push_back({x0_ + p.x, y0_ + p.y});
        c_.polygon(moved);
    }
    void ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    {
        c_.ellipse(x0_ + x1, y0_ + y1, x0_ + x2, y0_ + y2);
    }
    void hexagon(std::int64_t width, std::int64_t height)
    {
        // The side tips lie halfway between the top edge at 10 and the bottom edge at height - 1.
        // For width 100 and height 41 the corners are at x 20 and 80, and the tips at (5, 25) and
        // (95, 25).
        const std::int64_t fl = width / 5, fr = 4 * (width / 5), mh = height / 2;
        polygon({{fl, 10}, {fr, 10}, {width - 5, mh + 5}, {fr, height - 1}, {fl, height - 1}, {5, mh + 5}});
    }

private:
    Canvas &c_;
    std::int64_t x0_, y0_;
};

} // namespace

void drawBlock(const TBlok &b, Canvas &canvas, bool atOrigin)
{
    // Only the origin differs between the two modes; sizes come from the block either way.
    const std::int64_t x0 = atOrigin ? 0 : b.Left;
    const std::int64_t y0 = atOrigin ? 0 : b.Top;
    Shapes s(canvas, x0, y0);
    canvas.setFont(b.font, 8);

    const std::int64_t width = b.Width;
    const std::int64_t cx = width / 2;
    if (hasEntryArrow(b.oblik)) {
        s.line({{cx, 0}, {cx, 10}});
        s.line({{cx, 10}, {cx - 3, 7}});
        s.line({{cx, 10}, {cx + 3, 7}});
    }
    canvas.setBrushColor(Color::white);

    const std::int64_t height = b.Height;
    // The division comes first, so the right edge is an exact multiple of the left: width 103
    // gives 20 and 80, not 82.
    const std::int64_t fl = width / 5, fr = 4 * (width / 5), mh = height / 2;
    bool text = true;
    switch (b.oblik) {
    case oblici::prav:
        s.polygon({{fl, 10}, {fr, 10}, {fr, height - 1}, {fl, height - 1}});
        break;
    case oblici::ulaz:
        s.polygon({{5, 10}, {width - 5, 10}, {fr, height - 1}, {fl, height - 1}});
        break;
    case oblici::izlaz:
        s.polygon({{fl, 10}, {fr, 10}, {width - 5, height - 1}, {5, height - 1}});
        break;
    case oblici::uslov:
        s.hexagon(width, height);
        // The branch mark is smaller than the block's text. The size must go back to 8 afterwards,
        // because drawLines measures and writes in the font that is current.
        canvas.setFont(b.font, 6);
        canvas.textOut(x0 + width - 5, y0 + mh - 5, "T");
        canvas.setFont(b.font, 8);
        s.line({{width - 5, mh + 5}, {width, mh + 5}});
        s.line({{5, mh + 5}, {0, mh + 5}});
        break;
    case oblici::krajif:
        s.line({{cx - 5, 10}, {0, 10}});
        s.line({{cx + 5, 10}, {width, 10}});
        s.line({{cx - 8, 7}, {cx - 5, 10}, {cx - 8, 14}});
        s.line({{cx + 8, 7}, {cx + 5, 10}, {cx + 8, 14}});
        // Drawn after the lines and the arrows; its 10 by 10 box is centred on the height where
        // they arrive.
        s.ellipse(cx - 5, 5, cx + 5, 15);
        text = false;
        break;
    case oblici::krug:
    case oblici::krajp:
        // A fixed box that ignores the block's size. Its centre, x 50, meets that of the text when
        // the width is 100.
        s.ellipse(20, 10, 80, 41);
        break;
    case oblici::wpetlja:
        s.hexagon(width, height);
        s.line({{0, mh + 5}, {5, mh + 5}, {2, mh + 8}});
        s.line({{5, mh + 5}, {2, mh + 2}});
        s.line({{width - 5, mh + 5}, {width, mh + 5}});
        break;
    case oblici::krajw:
        // Two separate paths: one runs from the top centre out to the left edge at y 10, the other
        // from the right edge at y 20 back to the centre and down.
        s.line({{cx, 0}, {cx, 10}, {0, 10}});
        s.line({{width, 20}, {cx, 20}, {cx, 30}});
        text = false;
        break;
    case oblici::cuslov:
    case oblici::krajr:
        s.hexagon(width, height);
        s.line({{5, mh + 5}, {0, mh + 5}});
        break;
    case oblici::krajc:
        s.line({{cx, 0}, {cx, 14}, {width, 14}});
        text = false;
        break;
    case oblici::ctelo:
    case oblici::popr:
    case oblici::pofu:
        // The bottom edge of an ellipse is exclusive, so height here reaches the same last row as
        // height - 1 does in the polygons.
        s.ellipse(15, 10, width - 15, height);
        break;
    case oblici::rpetlja:
        s.line({{0, 10}, {cx - 5, 10}, {cx - 8, 7}});
        s.line({{cx - 5, 10}, {cx - 8, 13}});
        s.ellipse(cx - 5, 5, cx + 5, 15);
        text = false;
        break;
    case oblici::fpetlja:
        s.polygon({{fl, 10}, {fr, 10}, {fr, height - 1}, {fl, height - 1}});
        s.line({{0, mh + 5}, {fl, mh + 5}, {fl - 3, mh + 8}});
        s.line({{fl, mh + 5}, {fl - 3, mh + 2}});
        break;
    case oblici::krajf:
        s.line({{0, 15}, {cx - 5, 15}});
        // Five pixels lower than the other small circles, so the entry arrow ends on its top and
        // the line from the left meets it at mid-height, y 15.
        s.ellipse(cx - 5, 10, cx + 5, 20);
        text = false;
        break;
    case oblici::dauslov:
        s.hexagon(width, height);
        s.line({{width - 5, mh + 5}, {width, mh + 5}});
        break;
    case oblici::krajda:
        s.line({{width, 10}, {cx + 5, 10}, {cx + 8, 7}});
        s.line({{cx + 5, 10}, {cx + 8, 13}});
        s.ellipse(cx - 5, 5, cx + 5, 15);
        text = false;
        break;
    case oblici::func:
        s.polygon({{fl, 10}, {width - 5, 10}, {fr, height - 1}, {5, height - 1}});
        break;
    }
    if (text)
        drawLines(b, x0, y0, canvas);
}

void drawLines(const TBlok &b, std::int64_t x0, std::int64_t y0, Canvas &canvas)
{
    const int n = b.lineCount();
    for (int i = 0; i < n; ++i) {
        // Measured in the current font, so the caller has to set the block's font first. With
        // width 100, a text 40 wide starts at 50 - 20 + 1 = 31 from the origin.
        const std::int64_t tw = canvas.textWidth(b.lines[i]);
        const std::int64_t x = x0 + b.Width / 2 - tw / 2 + 1;
        // A single line sits at 18; several start at 13 and follow every 15 pixels, so three lines
        // stand at 13, 28 and 43.
        const std::int64_t y = n == 1 ? y0 + 18 : y0 + 13 + 15 * i;
        canvas.textOut(x, y, b.lines[i]);
    }
}

} // namespace tok
