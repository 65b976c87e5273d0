#pragma once
// The command values: what every gesture of every window becomes at the
// widget boundary, what `apply` (editing/apply.h) carries out, what the
// history names its steps after and what a test scenario lists.
#include "editing/keyboard.h"
#include "model/blockmenu.h"
#include "model/oblici.h"
#include "model/tblok.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>
#include <vector>

namespace tok {

namespace command {

// A press on a block: a left click, the right press that opens its menu, the
// first press of a double click.
struct Select { BlockId block = 0; };
// A double click: selects the block and opens its text when it has one.
struct EditText { BlockId block = 0; };
// An entry of the block menu that was opened on `block`.
struct MenuChoice { MenuCommand entry = MenuCommand::prvi; BlockId block = 0; };
// A key typed in the main window.
struct KeyDown { Key key = Key::Other; Modifiers shift; };
// The "Tekst" dialog's OK with its displayed lines, and its Otkazi.
// wrapped[i]: the memo wrapped line i onto line i + 1 (missing: false).
struct ConfirmText { std::vector<std::string> lines; std::vector<bool> wrapped = {}; };
struct CancelText {};
// A press on the background, in canvas coordinates.
struct BackgroundPress { std::int64_t x = 0, y = 0; };
// "Procedura" (popr) or "Funkcija" (pofu) of the background menu.
struct NewHeading { oblici kind = oblici::popr; };
// A diagram's first block dropped on the background at (x, y).
struct Drop { BlockId block = 0; std::int64_t x = 0, y = 0; };
// The main menu: "Obnovi", "Novi", "Otvori", "Snimi", "Snimi kao...",
// "Izlaz", and closing the main window.
struct Relayout {};
struct NewDocument {};
struct OpenDocument {};
struct Save {};
struct SaveAs {};
struct Exit {};
struct Close {};
// "Otvori" of a file named outside the dialog: on the command line or in
// "Skorasnje datoteke".
struct OpenFile { std::string path; };
// "Otvori zadatak...": a new document that starts as a copy of `bytes` (a
// diagram file's; none: as "Novi"), named `name` and never saved, so that
// "Snimi" asks where it goes.
struct OpenCopy {
    std::vector<std::uint8_t> bytes;
    std::string name;
};
// At start-up: the offer to open the recovery copy of unsaved changes.
struct Recover {};
// "Uredi": "Ponisti", "Ponovi", "Iseci" and "Nalepi" ("Kopiraj" only reads:
// editing/clipboard.h).
struct Undo {};
struct Redo {};
struct Cut {};
struct Paste {};

} // namespace command

using Command = std::variant<command::Select, command::EditText, command::MenuChoice,
                             command::KeyDown, command::ConfirmText, command::CancelText,
                             command::BackgroundPress, command::NewHeading, command::Drop,
                             command::Relayout, command::NewDocument, command::OpenDocument,
                             command::Save, command::SaveAs, command::Exit, command::Close,
                             command::OpenFile, command::OpenCopy, command::Recover, command::Undo, command::Redo,
                             command::Cut, command::Paste>;

} // namespace tok
