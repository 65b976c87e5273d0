#pragma once
// Where a picture taller than a page is cut into pages: between blocks, and
// off the short connector lines between them (a case branch's drop, a join's
// arms), wherever the page leaves room for that.
#include "render/sceneindex.h"

#include <cstdint>
#include <vector>

namespace tok {

// The first row of each page for the rows `top` .. `bottom` of `scene`, at
// most `pageRows` rows a page: the first is `top`. A page is cut at the row,
// in its lower half, that cuts the fewest blocks and short lines, the lowest
// such row where several do; a page nothing can be cut well in is cut full.
std::vector<std::int64_t> pageStarts(const SceneIndex &scene, std::int64_t top, std::int64_t bottom,
                                     std::int64_t pageRows);

// The pages of `area` cut as pageStarts cuts them, each the full width of
// `area`, leaving out the pages nothing is drawn on (a gap between diagrams
// far apart); there is always at least one.
std::vector<DocRect> pageStrips(const SceneIndex &scene, const DocRect &area, std::int64_t pageRows);

} // namespace tok
