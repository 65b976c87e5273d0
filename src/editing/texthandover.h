#pragma once
// The text hand-over between a command and the "Tekst" dialog. The dialog
// itself is a window of the Qt layer; these are the rules it applies.
#include "model/editor.h"

#include <string>
#include <vector>

namespace tok {

inline constexpr const char *tooManyLinesMessage = "Blok moze da sadrzi najvise 6 linija";
inline constexpr int maxBlockLines = 6;
inline constexpr int maxMemoCharacters = 192;

// First half of every command that needs text.
void askForText(Editor &editor, oblici kind);

// Opens the dialog on `block`'s text; the block is the selected one.
void editBlockText(Editor &editor, TBlok &block);

// OK on the dialog with its displayed lines. More than six: the message, and
// false (the dialog stays open). Otherwise the lines lose their trailing
// semicolons and become the memo, and textConfirmed is set.
bool OKClick(Editor &editor, std::vector<std::string> lines);

// Otkazi, or closing the dialog by any other means.
void OtkaziClick(Editor &editor);

// Removes every trailing ';'.
std::string stripTrailingSemicolons(std::string line);

} // namespace tok
