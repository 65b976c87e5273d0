#pragma once
// The main window's keys: selection movement, the branch keys, Space,
// Delete, and the Ctrl and Shift shortcuts of the block menu.
#include "model/blockmenu.h"
#include "model/commandresult.h"
#include "model/editor.h"

#include <optional>
#include <string>
#include <vector>

namespace tok {

enum class Key : int {
    Other = 0,
    Up = 0x100, Down, Left, Right, Space, Delete,
    // Letters are their upper-case character codes, 'A'..'Z'.
};

constexpr Key letterKey(char c) { return static_cast<Key>(c); }

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool mouseButton = false;
};

CommandResult FormKeyDown(Editor &editor, Key key, Modifiers shift);

// A key with the modifiers it is typed with.
struct Chord {
    Key key = Key::Other;
    Modifiers shift;
};

// The key that runs `command`: the letter shortcut the block menu shows
// beside its entry. "Proc" has none: its "Ctrl+/" is only shown.
std::optional<Chord> commandKey(MenuCommand command);
// The block menu command a key runs on the selected block, if any.
std::optional<MenuCommand> keyCommand(Key key, Modifiers shift);

// The key as the menus write it: "Ctrl+P", "Shift+E", "Alt+Desno", "Delete".
std::string keyName(Key key, Modifiers shift);

// A key of the main window that no block menu entry shows, and what it does.
struct KeyHelp {
    const char *keys;
    const char *what;
};
const std::vector<KeyHelp> &movementKeys();

} // namespace tok
