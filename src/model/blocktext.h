#pragma once
// A block's text, the width it gives the block, and the lines as typed.
#include "model/tblok.h"
#include "model/userinterface.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tok {

// A text as the "Tekst" dialog hands it over: the memo's displayed lines, and
// for each whether the memo wrapped it onto the next one (true) rather than
// the user ending it with Ctrl+Enter. What `wrapped` lacks is false.
struct BlockText {
    std::vector<std::string> lines;
    std::vector<bool> wrapped;

    // Line i runs on in line i + 1.
    bool wrapsAfter(std::size_t i) const
    {
        return i + 1 < lines.size() && i < wrapped.size() && wrapped[i];
    }
};

// Stores the first six lines of `text` as the block's text, with their wraps,
// and gives its width from the widest of them, measured in the block's font
// (blockWidthFor).
std::int64_t setBlockText(TBlok &block, const BlockText &text, UserInterface &ui);

// The block's text as the user typed it: each run of wrapped lines joined
// into the one line it was. A block without wraps gives its lines.
std::vector<std::string> typedLines(const TBlok &block);

} // namespace tok
