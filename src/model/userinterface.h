#pragma once
// The only way the editing core reaches the user. The Qt layer implements it
// for the windows; tests give the core a fake.
#include "model/commandresult.h"
#include "model/tblok.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tok {

// A warning tells of a refusal (a file that is no document, a read-only
// target); critical, of a failure of the system (a full disk, no memory).
enum class MessageKind { information, confirmation, warning, critical };
enum class Buttons { ok, okCancel, yesNoCancel, yesNo };
enum class Answer { ok, cancel, yes, no };

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // Width in pixels of one text line drawn in `font` at the block size.
    virtual int textWidth(const std::string &utf8, BlockFont font) = 0;

    // A message box; returns the button pressed (cancel when closed otherwise).
    virtual Answer message(const std::string &text, MessageKind kind, Buttons buttons) = 0;

    // Show the "Tekst" dialog with the main window disabled, holding `lines`.
    // The answer comes back later as the command OK or Otkazi.
    virtual void showTextDialog(const std::vector<std::string> &lines) = 0;

    // A command changed the model: the views repaint what it names. Called
    // once per command that changed something, never for one that did not.
    virtual void changed(const Changes &changes) = 0;

    // The client area (the visible part of the canvas) and its scroll offset.
    virtual std::int64_t clientWidth() = 0;
    virtual std::int64_t clientHeight() = 0;
    virtual std::int64_t scrollX() = 0;
    virtual std::int64_t scrollY() = 0;
    virtual void setScroll(std::int64_t x, std::int64_t y) = 0;

    // The file dialogs "Otvori" and "Snimi algoritam": the chosen path, or
    // nothing when cancelled.
    virtual std::optional<std::string> askOpenPath() { return std::nullopt; }
    virtual std::optional<std::string> askSavePath() { return std::nullopt; }
    // The file dialog of "Uvezi Pascal...": the ".pas" file chosen.
    virtual std::optional<std::string> askPascalPath() { return std::nullopt; }
    // Makes the folder of `path` the current directory, where "Snimi PAS" and
    // printing write: after the "Otvori" dialog, and after a "Snimi kao..."
    // whose file was written.
    virtual void enterFolderOf(const std::string &path) { (void)path; }

    // End the program at once ("Izlaz").
    virtual void quit() {}

    // A remark in the status bar that asks nothing and stops nothing:
    // something the user should know once (a recovery copy that cannot be
    // written or read).
    virtual void note(const std::string &text) { (void)text; }

    // The system clipboard, for "Kopiraj", "Iseci" and "Nalepi": the blocks in
    // the editor's own bytes (the Qt layer puts their Pascal beside them as
    // plain text), and the blocks it holds, nothing when it holds none.
    virtual void setClipboardBlocks(const std::vector<std::uint8_t> &) {}
    virtual std::optional<std::vector<std::uint8_t>> clipboardBlocks() { return std::nullopt; }
};

} // namespace tok
