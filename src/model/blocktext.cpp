/*
 * Stores dialog text in a block's fixed line slots and joins wrapped lines back into the typed
 * ones.
 */
#include "model/blocktext.h"

#include <algorithm>

namespace tok {

std::int64_t setBlockText(TBlok &block, const BlockText &text, UserInterface &ui)
{
    // Slots from n on keep their old text; brred alone tells how many count.
    const std::size_t n = std::min<std::size_t>(text.lines.size(), block.lines.size());
    block.brred = static_cast<std::int64_t>(n);
    block.wrapped.fill(false);
    std::int64_t widest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        block.lines[i] = text.lines[i];
        // The last stored line gets no wrap mark, even if the memo wrapped it into a line that is
        // dropped here.
        block.wrapped[i] = i + 1 < n && text.wrapsAfter(i);
        widest = std::max<std::int64_t>(widest, ui.textWidth(block.lines[i], block.font));
    }
    return blockWidthFor(widest);
}

std::vector<std::string> typedLines(const TBlok &block)
{
    std::vector<std::string> typed;
    std::string run;
    for (int i = 0; i < block.lineCount(); ++i) {
        run += block.lines[static_cast<std::size_t>(i)];
        if (!block.runsOn(i)) {
            typed.push_back(std::move(run));
            // The move leaves run unspecified, so clear() must come before the next append.
            run.clear();
        }
    }
    return typed;
}

} // namespace tok
