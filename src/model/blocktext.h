#pragma once
// A block's text and the width it gives the block.
#include "model/tblok.h"
#include "model/userinterface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tok {

// Stores the first six of `lines` as the block's text and gives its width
// from the widest of them, measured in the block's font (blockWidthFor).
std::int64_t setBlockText(TBlok &block, const std::vector<std::string> &lines, UserInterface &ui);

} // namespace tok
