#pragma once
// The picture of a grading report: every diagram as "Izvezi sliku..." draws
// it in SVG, with a frame round each block that something was said about,
// red for an error, orange for a warning, blue for a difference from the
// model solution, and what was said as its tooltip.
#include "model/editor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tok {

struct MarkedBlock {
    std::int64_t diagram = 0;
    std::int64_t index = 0;
    // In the order one frame wins over another on the same block.
    enum class Kind : std::uint8_t { error, warning, difference };
    Kind kind = Kind::error;
    std::string text;
};

// The SVG file's text; marks on no block are left out, and a block marked
// twice is framed as the first kind.
std::string markedSvg(const Editor &editor, const std::vector<MarkedBlock> &marks);

} // namespace tok
