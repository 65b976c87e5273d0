#pragma once
// The completion of a command that waited for the "Tekst" dialog: inserts the
// block, closes the repeat loop, makes the new diagram, or stores an edited text.
#include "model/commandresult.h"
#include "model/blocktext.h"
#include "model/editor.h"

#include <string>
#include <vector>

namespace tok {

// `text` is the dialog's confirmed text, at most six lines, without trailing ";".
CommandResult completeText(Editor &editor, const PendingText &pending, const BlockText &text);

} // namespace tok
