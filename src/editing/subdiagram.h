#pragma once
// New procedure and function diagrams, placed where the background was clicked.
#include "model/commandresult.h"
#include "model/blocktext.h"
#include "model/editor.h"

#include <string>
#include <vector>

namespace tok {

// The heading `kind` with `text` at (clickX, clickY), in a new diagram.
CommandResult createSubDiagram(Editor &editor, oblici kind, const BlockText &text);

} // namespace tok
