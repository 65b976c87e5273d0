#pragma once
// The plain text that goes onto the clipboard beside copied blocks: their
// Pascal, so that a paste into a text editor gives code.
#include <cstdint>
#include <string>
#include <vector>

namespace tok {

// The Pascal program of a document that holds the blocks of the clipboard
// bytes: after its START and before its END, or as its procedure or function
// when they are a whole diagram. Empty when they cannot be pasted there (a
// case branch alone, bytes that do not decode).
std::string pascalOfClipboard(const std::vector<std::uint8_t> &bytes);

} // namespace tok
