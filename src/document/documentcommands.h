#pragma once
// The "Datoteke" commands: Novi, Otvori, Snimi, Snimi kao..., Izlaz and closing
// the main window, with the change prompt and the caption.
#include "model/commandresult.h"
#include "model/editor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tok {

inline constexpr const char *savePromptMessage = "Snimi promene u algoritmu";

// Each says what it changed, or why it stopped: cancelled (the prompt or a
// file dialog), fileFailed (shown in a box).
CommandResult Novi1Click(Editor &editor);
// The change prompt of Novi, Otvori and Izlaz alone: done when the command
// may go on (no changes, saved, or let go with "Ne"), cancelled when not.
CommandResult settleChanges(Editor &editor);
CommandResult Otvori1Click(Editor &editor);
// "Otvori" of a file named elsewhere (the command line, "Skorasnje
// datoteke"): the change prompt, then the same reading, without the dialog.
CommandResult openNamedFile(Editor &editor, const std::string &path);
// A new document from a diagram file's bytes (none: as "Novi"), after the
// change prompt, named `name` and in no file: the first "Snimi" asks where.
CommandResult openCopy(Editor &editor, const std::vector<std::uint8_t> &bytes, const std::string &name);
CommandResult Snimi1Click(Editor &editor);
CommandResult Snimikao1Click(Editor &editor);
CommandResult Izlaz1Click(Editor &editor);
// The main window's close: done when the window may close.
CommandResult FormClose(Editor &editor);

// The document name of a file path: no folder, no extension (from the last
// dot, unless the name starts there), first letter a..z upper-cased.
std::string documentNameOf(const std::string &path);

} // namespace tok
