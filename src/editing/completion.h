#pragma once
// The completion of a command that waited for the "Tekst" dialog: inserts the
// block, closes the repeat loop, makes the new diagram, or stores an edited text.
#include "model/commandresult.h"
#include "model/editor.h"

#include <string>
#include <vector>

namespace tok {

// `lines` are the dialog's confirmed lines, at most six, without trailing ";".
CommandResult completeText(Editor &editor, const PendingText &pending,
                           const std::vector<std::string> &lines);

} // namespace tok
