/*
 * Turns drawing calls into strings appended to calls in the order they arrive, so a test can
 * compare or search the drawing. Only the font size is remembered from one call to the next,
 * because textOut adds it to its own line.
 */
#include "recordingcanvas.h"

#include <algorithm>

namespace tok::test {
namespace {
std::string pt(std::int64_t x, std::int64_t y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
// A colour other than red and white is recorded as black.
const char *colorName(Color c) { return c == Color::red ? "red" : c == Color::white ? "white" : "black"; }
} // namespace

void RecordingCanvas::setPenColor(Color c) { calls.push_back(std::string("pen ") + colorName(c)); }
void RecordingCanvas::setBrushColor(Color c) { calls.push_back(std::string("brush ") + colorName(c)); }
// The font family is not recorded, so a change of family alone looks like the same call again.
void RecordingCanvas::setFont(BlockFont, int points)
{
    fontPoints = points;
    calls.push_back("font " + std::to_string(points));
}
void RecordingCanvas::moveTo(std::int64_t x, std::int64_t y) { calls.push_back("move " + pt(x, y)); }
void RecordingCanvas::lineTo(std::int64_t x, std::int64_t y) { calls.push_back("line " + pt(x, y)); }
void RecordingCanvas::polygon(const std::vector<Point> &points)
{
    std::string s = "polygon";
    for (const Point &p : points)
        s += " " + pt(p.x, p.y);
    calls.push_back(s);
}
void RecordingCanvas::ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    calls.push_back("ellipse " + pt(x1, y1) + "-" + pt(x2, y2));
}
void RecordingCanvas::textOut(std::int64_t x, std::int64_t y, const std::string &utf8)
{
    calls.push_back("text " + pt(x, y) + " " + utf8 + " size " + std::to_string(fontPoints));
}
// The whole line must match, as in "line (3,4)".
bool RecordingCanvas::has(const std::string &call) const
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

} // namespace tok::test
