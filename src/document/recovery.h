#pragma once
// The recovery copy: the open document's bytes with its name and path,
// written atomically into `editor.recoveryFolder` while it has unsaved
// changes, so that a crash or a killed process loses at most the last
// moments of work. The next start offers to open it.
#include "document/atomicfile.h"
#include "model/commandresult.h"
#include "model/editor.h"

#include <string>

namespace tok {

inline constexpr const char *recoveryFileName = "nesacuvano.tkv";

// The question of the start-up, naming the document the copy holds.
std::string recoveryQuestion(const std::string &documentName);

// The copy's path in `folder`.
std::string recoveryCopyPath(const std::string &folder);

// Writes the copy of the document as it stands; between commands only, so
// that it is always a whole document. Does nothing without a folder.
WriteResult writeRecoveryCopy(const Editor &editor);

// Removes the copy: the document was saved, replaced or left on purpose.
void removeRecoveryCopy(const Editor &editor);

// At start-up: when a copy is found, asks whether to open it. Yes gives its
// document with its old name and path and `modified` True; No removes the
// copy. A copy that cannot be read is removed without a word.
CommandResult recoverDocument(Editor &editor);

} // namespace tok
