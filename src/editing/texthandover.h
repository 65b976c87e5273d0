#pragma once
// The text hand-over between a command and the "Tekst" dialog. The dialog is
// a window of the Qt layer; these are the rules it applies. A command that
// needs text leaves editor.pending; only OK or Otkazi ends it.
#include "model/commandresult.h"
#include "model/blocktext.h"
#include "model/editor.h"

#include <string>
#include <string_view>
#include <vector>

namespace tok {

inline constexpr const char *tooManyLinesMessage = "Blok moze da sadrzi najvise 6 linija";
inline constexpr const char *unstorablePrefix = "Blok ne moze da sadrzi ove znakove: ";
inline constexpr const char *controlPrefix = "Blok ne moze da sadrzi kontrolne znakove: ";
inline constexpr int maxMemoCharacters = 192;
// The width the dialog's memo gives a line of text, in pixels of its font
// (BlockFont::arial), inside its frame and margins.
inline constexpr int memoLineWidth = 191;

// First half of every command that needs text: the selected block, if any,
// is the one the block will follow.
void askForText(Editor &editor, oblici kind);

// Opens the dialog on `block`'s text as it was typed (wrapped lines joined,
// for the memo to wrap again); the block is the selected one.
void editBlockText(Editor &editor, TBlok &block);

// OK on the dialog with its displayed lines and where the memo wrapped them.
// More than six lines: the message, and tooManyLines (the dialog stays open,
// the command keeps waiting). So too for characters a file cannot store (the
// message names them; unstorableText): saved, they would come back as "?".
// And for control characters (controlCharacters): a line end or a tab in a
// block's line would split it in the translation.
// Otherwise each typed line loses its trailing semicolons and the waiting
// command is completed with the text.
CommandResult OKClick(Editor &editor, std::vector<std::string> lines, std::vector<bool> wrapped = {});

// Otkazi, or closing the dialog by any other means: the waiting command ends
// with nothing made.
CommandResult OtkaziClick(Editor &editor);

// The message for characters a file cannot store: the prefix and each of them.
std::string unstorableMessage(const std::vector<std::string> &characters);
// The same for control characters, each named.
std::string controlMessage(const std::vector<std::string> &characters);

// The lines the memo shows for one typed line, as it wraps them: at the last
// space that fits (the spaces stay at the end of the line), or anywhere in a
// word wider than a line; never more characters a line than a file keeps.
BlockText wrapLikeMemo(std::string_view typed, UserInterface &ui);

// Removes every trailing ';'.
std::string stripTrailingSemicolons(std::string line);

} // namespace tok
