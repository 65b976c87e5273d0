#pragma once
// List operations on the diagram store that insertion, closing and deletion
// rely on, and the selection.
#include "model/blockrecord.h"
#include "model/editor.h"

namespace tok {

// Selects `sender`; with nullptr (a menu entry as sender) only removes the
// current selection, and koja_lista/koje_mesto keep their values.
void selectBlock(Editor &editor, TBlok *sender);

// Gives `list` an empty entry at `index`; later blocks move one place on and
// their `gde` follows the head it names.
void openGap(BlockList &list, std::int64_t index);

// Undoes openGap(list, index): removes the empty entry and lowers the `gde`
// values that openGap raised.
void closeGap(BlockList &list, std::int64_t index);

// Index of the if-then-else condition owning `block`'s branch: the nearest
// entry of `list` before `index` whose node is block's parent. -1 when there
// is none (only in a malformed diagram).
std::int64_t findOpener(const BlockList &list, std::int64_t index, const TBlok &block);

BlockRecord makeInsertRequest(oblici kind, NestNode *node, std::int64_t x, std::int64_t y,
                              std::int64_t hy);

// Gives `block` the shared block menu.
inline void attachBlockMenu(TBlok &block) { block.hasMenu = true; }

} // namespace tok
