#pragma once
// "Nalepi" and "Iseci".
#include "model/commandresult.h"
#include "model/editor.h"

namespace tok {

// "Nalepi": inserts the blocks on the clipboard after the selected block as
// the block menu would, entry by entry with the copied texts ("Da"/"Ne"
// chosen for each branch, the user's mark for the first block and kept
// after). Refused as the first of those entries would be; when a later one
// is refused, everything it made is taken back. A copied diagram becomes a
// new procedure or function at the last background press not yet used, else
// beside the last diagram.
CommandResult pasteClipboard(Editor &editor);

// "Iseci": "Kopiraj", then what "Brisi blok" does, with its question.
CommandResult cutSelected(Editor &editor);
// Why "Iseci" cannot act on the selected block, or Refusal::none.
Refusal cutRefusal(Editor &editor);

} // namespace tok
