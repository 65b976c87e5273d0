#pragma once
// "Nalepi" and "Iseci".
#include "model/blockmenu.h"
#include "model/commandresult.h"
#include "model/editor.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tok {

// "Nalepi": inserts the blocks on the clipboard after the selected block as
// the block menu would, entry by entry with the copied texts ("Da"/"Ne"
// chosen for each branch, the user's mark for the first block and kept
// after). Refused as the first of those entries would be; when a later one
// is refused, everything it made is taken back. A copied diagram becomes a
// new procedure or function at the last background press not yet used, else
// beside the last diagram.
CommandResult pasteClipboard(Editor &editor);

// How "Nalepi" begins with the clipboard's `bytes`: with the block menu entry
// `first` on the selected block, or, with none, by a new diagram or by the
// message that the bytes do not decode, which need no block.
struct PasteStart {
    std::optional<MenuCommand> first;
};
PasteStart pasteStart(const std::vector<std::uint8_t> &bytes);
// Why "Nalepi" cannot begin on the selected block, or Refusal::none: the
// block menu disables the entry it begins with there.
Refusal pasteRefusal(Editor &editor, const PasteStart &start);

// "Iseci": "Kopiraj", then what "Brisi blok" does, with its question; the
// clipboard changes only when the blocks went.
CommandResult cutSelected(Editor &editor);
// Why "Iseci" cannot act on the selected block, or Refusal::none.
Refusal cutRefusal(Editor &editor);

} // namespace tok
