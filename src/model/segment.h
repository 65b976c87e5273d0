#pragma once
// A connector segment: a model rectangle painted as a 1-pixel line.
// Segments are plain values held in order by Editor::connectors.
#include <cstdint>

namespace tok {

struct Segment {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;

    // A segment whose width or height is 0 or negative shows nothing on screen.
    bool visible() const { return width > 0 && height > 0; }
    bool operator==(const Segment &) const = default;
};

} // namespace tok
