/*
 * Lets drawing code run without a screen: the state that tests read or set is public, and
 * textWidth gives predictable widths from charWidth.
 */
#pragma once
// A Canvas that records every call as a line of text, for drawing tests.
#include "model/canvas.h"

#include <string>
#include <vector>

namespace tok::test {

class RecordingCanvas : public Canvas {
public:
    std::vector<std::string> calls;
    // The size textOut reports until the first setFont.
    int fontPoints = 8;
    int charWidth = 6;

    void setPenColor(Color c) override;
    void setBrushColor(Color c) override;
    void setFont(BlockFont family, int points) override;
    void moveTo(std::int64_t x, std::int64_t y) override;
    void lineTo(std::int64_t x, std::int64_t y) override;
    void polygon(const std::vector<Point> &points) override;
    void ellipse(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void textOut(std::int64_t x, std::int64_t y, const std::string &utf8) override;
    // Counts bytes, not letters: "abc" is 18 wide at the default charWidth, and a two-byte UTF-8
    // letter takes 12.
    int textWidth(const std::string &utf8) override { return static_cast<int>(utf8.size()) * charWidth; }

    bool has(const std::string &call) const;
};

} // namespace tok::test
