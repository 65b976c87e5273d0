#pragma once
// "Kopiraj": the blocks that go onto the system clipboard with the selected
// block, and the clipboard's bytes both ways. The bytes are the editor's own:
// the blocks as diagram file records, then their lines exactly (a record cuts
// a line to 32 characters of Windows-1250; a paste must not).
#include "editing/fragment.h"
#include "model/editor.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tok {

inline constexpr const char *damagedClipboardMessage = "Blokovi na klipbordu su osteceni";

// The message of a paste whose structures nest deeper than maxFragmentNesting.
std::string tooDeepClipboardMessage();

// What "Kopiraj" takes with the selected block: the blocks [first, end) of
// diagram `diagram`. That is what "Brisi blok" would remove with it, so that
// "Iseci" loses nothing: the block, its structure from its head to its end,
// a case branch, a head never closed with the rest of its branch; a
// procedure's or function's heading takes its whole diagram.
struct CopiedRange {
    std::int64_t diagram = 0;
    std::int64_t first = 0;
    std::int64_t end = 0;
    bool wholeDiagram = false;
};

// Nothing when no block is selected or it is START, END or an end block.
std::optional<CopiedRange> copiedRange(Editor &editor);

std::vector<std::uint8_t> encodeClipboard(Editor &editor, const CopiedRange &range);
// The pieces the bytes hold; nothing when they do not decode.
std::optional<Fragment> decodeClipboard(const std::vector<std::uint8_t> &bytes);
// The records the bytes hold, with their exact lines; nothing when they do
// not decode. The first flag tells whether they are a whole diagram.
std::optional<std::pair<std::vector<BlockRecord>, bool>> clipboardRecords(const std::vector<std::uint8_t> &bytes);

// "Kopiraj": puts the selected blocks onto the clipboard through the user
// interface. Reads the document only; false when there was nothing to copy.
bool copySelected(Editor &editor);

} // namespace tok
