#pragma once
// Connector segments between the parts of every structure, kept in the pool
// editor.connectors.
#include "model/editor.h"

namespace tok {

// Incremental: appends the segments of the structure that the block at
// `index` of currentDiagram changed. Full: places every diagram's segments,
// reusing the pool by position, then drops the surplus.
void placeConnectors(Editor &editor, bool incremental, std::int64_t index);

void connectBlock(Editor &editor, bool create, std::int64_t index);
void placeSegment(Editor &editor, bool create, std::int64_t left, std::int64_t top,
                  std::int64_t width, std::int64_t height);

inline constexpr int maxCaseBranches = 50;

} // namespace tok
