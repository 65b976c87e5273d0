#pragma once
// The drawing surface a block paints on: the screen, the printer, an image or
// a recording in tests. Coordinates are canvas pixels.
#include "tblok.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tok {

enum class Color : std::uint8_t { black, red, white };

struct Point {
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool operator==(const Point &) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void setPenColor(Color c) = 0;
    virtual void setBrushColor(Color c) = 0;
    // Font family and size in points (8 points is 11 pixels at 96 dpi).
    virtual void setFont(BlockFont family, int points) = 0;
    virtual void moveTo(std::int64_t x, std::int64_t y) = 0;
    virtual void lineTo(std::int64_t x, std::int64_t y) = 0;
    // Closed, outlined with the pen and filled with the brush.
    virtual void polygon(const std::vector<Point> &points) = 0;
    // Filled ellipse inscribed in the box; right and bottom edges exclusive.
    virtual void ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) = 0;
    // Text with its top-left corner at (x, y).
    virtual void textOut(std::int64_t x, std::int64_t y, const std::string &utf8) = 0;
    virtual int textWidth(const std::string &utf8) = 0;
};

// Draws `block` at (0, 0) when `atOrigin`, else at its (Left, Top). It only
// reads: the block's height is the core's to keep.
void drawBlock(const TBlok &block, Canvas &canvas, bool atOrigin);

// The block's text lines, centred, with the rows of the height rule.
void drawLines(const TBlok &block, std::int64_t x0, std::int64_t y0, Canvas &canvas);

} // namespace tok
