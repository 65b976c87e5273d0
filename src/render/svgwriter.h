#pragma once
// The scene as SVG, written element by element into a sink as it is drawn,
// so that a document of any size never has to be whole in memory: the same
// block drawing as the screen's (drawBlock on a canvas of its own), the
// segments as black rectangles, text as text.
#include "document/atomicfile.h"
#include "render/sceneindex.h"

#include <string>

namespace tok {

// Writes every block and segment of `scene` that meets `area` (document
// coordinates), with the area's corner at the picture's (0, 0), white behind
// it. `title` names the picture. False when the sink refused a piece.
bool writeSvg(const SceneIndex &scene, const DocRect &area, const std::string &title, const ByteSink &sink);

} // namespace tok
