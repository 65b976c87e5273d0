#pragma once
// What the status bar says about the selection: the selected block's kind
// and first line, and on a condition the branch the next block goes into.
#include "model/editor.h"

#include <QString>

namespace tok {

QString selectionStatus(Editor &editor);

} // namespace tok
