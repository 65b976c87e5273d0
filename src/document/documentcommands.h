#pragma once
// The "Datoteke" commands: Novi, Otvori, Snimi, Snimi kao..., Izlaz and closing
// the main window, with the change prompt and the caption.
#include "model/editor.h"

#include <string>

namespace tok {

inline constexpr const char *savePromptMessage = "Snimi promene u algoritmu";

void Novi1Click(Editor &editor);
void Otvori1Click(Editor &editor);
// Both return whether the document was written.
bool Snimi1Click(Editor &editor);
bool Snimikao1Click(Editor &editor);
void Izlaz1Click(Editor &editor);
// The main window's close: returns whether the window may close.
bool FormClose(Editor &editor);

// The document name of a file path: no folder, no last four characters,
// first letter a..z upper-cased.
std::string documentNameOf(const std::string &path);

} // namespace tok
