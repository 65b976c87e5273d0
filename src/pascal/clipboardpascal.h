#pragma once
// The plain text that goes onto the clipboard beside copied blocks: their
// Pascal, so that a paste into a text editor gives code.
#include <cstdint>
#include <string>
#include <vector>

namespace tok {

// The lines the blocks of the clipboard bytes add to the program of a
// document that holds nothing else: statements for blocks pasted after START
// (before an END, where the blocks leave a place for it), a procedure or
// function for a whole diagram. Empty when they cannot be pasted there (a
// case branch alone, bytes that do not decode).
std::string pascalOfClipboard(const std::vector<std::uint8_t> &bytes);

} // namespace tok
