#pragma once
// Copied blocks on the system clipboard: in a format of their own, beside
// their Pascal as text for any other program.
#include <cstdint>
#include <optional>
#include <vector>

namespace tok {

inline constexpr const char *blocksMimeType = "application/x-tokovnik-blocks";

void setSystemClipboardBlocks(const std::vector<std::uint8_t> &bytes);
// The blocks the system clipboard holds; none when it holds other things.
std::optional<std::vector<std::uint8_t>> systemClipboardBlocks();

} // namespace tok
