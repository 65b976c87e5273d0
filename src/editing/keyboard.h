#pragma once
// The main window's keys: selection movement, Space, and the Ctrl and Shift
// shortcuts of the block menu.
#include "model/commandresult.h"
#include "model/blockmenu.h"
#include "model/editor.h"

#include <optional>

namespace tok {

enum class Key : int {
    Other = 0,
    Up = 0x100, Down, Left, Right, Space,
    // Letters are their upper-case character codes, 'A'..'Z'.
};

constexpr Key letterKey(char c) { return static_cast<Key>(c); }

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool mouseButton = false;
};

// The block menu command a letter key with exactly Ctrl or exactly Shift runs.
std::optional<MenuCommand> keyCommand(Key key, Modifiers shift);

CommandResult FormKeyDown(Editor &editor, Key key, Modifiers shift);

} // namespace tok
