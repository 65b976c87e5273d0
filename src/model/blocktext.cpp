#include "model/blocktext.h"

#include <algorithm>

namespace tok {

std::int64_t setBlockText(TBlok &block, const std::vector<std::string> &lines, UserInterface &ui)
{
    const std::size_t n = std::min<std::size_t>(lines.size(), block.lines.size());
    block.brred = static_cast<std::int64_t>(n);
    std::int64_t widest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        block.lines[i] = lines[i];
        widest = std::max<std::int64_t>(widest, ui.textWidth(block.lines[i], block.font));
    }
    return blockWidthFor(widest);
}

} // namespace tok
