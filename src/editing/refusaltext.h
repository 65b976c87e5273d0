#pragma once
// The words for a refused command: which command it was, as the menus name
// it, and why it was refused, in the interface's language. The status bar,
// the batch tool and the tests use these same words.
#include "editing/command.h"
#include "model/commandresult.h"
#include "model/editor.h"

#include <optional>
#include <string>

namespace tok {

// A command as the user knows it: "Kraj uslova", "While petlja > Kraj",
// "Snimi", "Ctrl+Q". `entry` is the block menu command it ran, if any; the
// reason for some refusals depends on it.
struct CommandName {
    std::string name;
    std::optional<MenuCommand> entry;
};

// The name of a block menu command: its caption, after its submenu's
// caption for the loop entries ("For petlja > Pocetak").
std::string entryTitle(MenuCommand command);

// The block menu command that asks for text to make a block of `kind`
// ("Prav" for prav, "Repeat petlja > Kraj" for krajr); none for the kinds
// no entry asks for.
std::optional<MenuCommand> askingCommand(oblici kind);

// The name of `command`, taken before it is applied: OK in the "Tekst"
// dialog is named after the command that waits for the text.
CommandName commandName(const Editor &editor, const Command &command);

// Why a command was refused ("u ovoj grani nema otvorenog uslova"); empty
// for Refusal::none.
std::string refusalReason(std::optional<MenuCommand> entry, Refusal why);

// "Kraj uslova: u ovoj grani nema otvorenog uslova"; empty for Refusal::none.
std::string refusalText(const CommandName &command, Refusal why);

} // namespace tok
