#pragma once
// "Pomeri" and dragging a whole diagram by its first block.
#include "model/editor.h"

namespace tok {

inline constexpr int branchStep = 30;
inline constexpr int dropOffset = 20;

// Shifts the selected condition's branch chosen by "Da"/"Ne" 30 pixels out.
void moveBranch(Editor &editor);

// A drop over the background is accepted only for a diagram's first block.
bool FormDragOver(const TBlok *source);

// Moves source's whole diagram so that its corner lands 20 pixels up and left
// of (x, y), in canvas coordinates.
void FormDragDrop(Editor &editor, TBlok &source, std::int64_t x, std::int64_t y);

} // namespace tok
