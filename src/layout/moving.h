#pragma once
// "Pomeri" and dragging a whole diagram by its first block.
#include "model/editor.h"

namespace tok {

inline constexpr int branchStep = 30;
inline constexpr int dropOffset = 20;

// "Pomeri": shifts a branch of the condition at `index` of `list` 30 pixels
// out, the "Da" branch to the right (`yes`) or the "Ne" branch to the left.
void moveBranch(Editor &editor, BlockList &list, std::int64_t index, bool yes);

// A drop over the background is accepted only for a diagram's first block.
bool FormDragOver(const TBlok *source);

// Moves source's whole diagram so that its corner lands 20 pixels up and left
// of (x, y), in canvas coordinates.
void FormDragDrop(Editor &editor, TBlok &source, std::int64_t x, std::int64_t y);

} // namespace tok
