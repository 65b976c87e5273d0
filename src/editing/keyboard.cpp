/*
 * Turns a key press into a selection move, a text edit or a block menu command on the selected
 * block. FormKeyDown tries the meanings in a fixed order: branch keys, arrows, Space, then the
 * menu shortcuts. Shortcuts are parsed on demand from the text in the menu items, so the menu's
 * text also decides which key works. The selection is held twice, as indexes in the editor and as
 * a flag on the block, and selectIndex changes both together.
 */
#include "keyboard.h"

#include "editing/commands.h"
#include "editing/texthandover.h"
#include "model/structure.h"

#include <algorithm>
#include <cstring>

namespace tok {
namespace {

constexpr std::int64_t scrollMargin = 15;

// These four tests want an exact set of modifiers; a held mouse button makes all of them fail.
bool onlyCtrl(Modifiers m) { return m.ctrl && !m.shift && !m.alt && !m.mouseButton; }
bool onlyShift(Modifiers m) { return m.shift && !m.ctrl && !m.alt && !m.mouseButton; }
bool onlyAlt(Modifiers m) { return m.alt && !m.ctrl && !m.shift && !m.mouseButton; }
bool none(Modifiers m) { return !m.ctrl && !m.shift && !m.alt && !m.mouseButton; }

// "Ctrl+X" or "Shift+X" with a letter X; nothing else is a key of the handler.
std::optional<Chord> parseShortcut(const char *text)
{
    Chord chord;
    const char *rest = nullptr;
    if (std::strncmp(text, "Ctrl+", 5) == 0) {
        chord.shift.ctrl = true;
        rest = text + 5;
    } else if (std::strncmp(text, "Shift+", 6) == 0) {
        chord.shift.shift = true;
        rest = text + 6;
    } else {
        return std::nullopt;
    }
    // The range test comes first, so an empty rest stops at its terminator and rest[1] is not
    // read. "Ctrl+/" fails the range, "Ctrl+F5" the length.
    if (rest[0] < 'A' || rest[0] > 'Z' || rest[1] != '\0')
        return std::nullopt;
    chord.key = letterKey(rest[0]);
    return chord;
}

// Scrolls by the selected block's own size so that it comes into view, or back
// while the diagram's last block would still lie beyond the window.
void followSelection(Editor &editor, const TBlok &t, const TBlok &last)
{
    // One step at most per axis. With a window 400 high, scroll 0 and a block 40 high ending at
    // 450, y becomes 40 + 15 = 55 and the block then ends at 395 in the window.
    UserInterface &ui = editor.ui;
    std::int64_t x = ui.scrollX();
    std::int64_t y = ui.scrollY();
    const std::int64_t tBottom = t.bottom() - y;
    if (ui.clientHeight() < tBottom)
        y += t.Height + scrollMargin;
    else if (last.bottom() - y - ui.clientHeight() > tBottom)
        y -= t.Height + scrollMargin;
    const std::int64_t tRight = t.right() - x;
    if (ui.clientWidth() < tRight)
        x += t.Width + scrollMargin;
    else if (last.right() - x - ui.clientWidth() > tRight)
        x -= t.Width + scrollMargin;
    // A step back near the origin can go below zero: 20 - 55 = -35 is stored as 0.
    ui.setScroll(std::max<std::int64_t>(x, 0), std::max<std::int64_t>(y, 0));
}

// The selection moves along `list`, the selected block's diagram.
void selectIndex(Editor &editor, BlockList &list, std::int64_t to)
{
    // The old block is found through koje_mesto, so its flag must be cleared before setSelection
    // replaces the index. `to` must be a valid index, since the new block is dereferenced without
    // a test.
    if (TBlok *from = blockAt(list, editor.koje_mesto))
        from->selektovan = false;
    editor.setSelection(editor.koja_lista, to);
    TBlok &t = *blockAt(list, to);
    t.selektovan = true;
    followSelection(editor, t, *list.back());
}

bool moveSelection(Editor &editor, BlockList &list, Key key)
{
    // Modifiers are not looked at here. At index 4 of 5 blocks Down returns false and the
    // selection stays put.
    if ((key == Key::Up || key == Key::Left) && editor.koje_mesto > 0)
        selectIndex(editor, list, editor.koje_mesto - 1);
    else if ((key == Key::Down || key == Key::Right) && editor.koje_mesto < count(list) - 1)
        selectIndex(editor, list, editor.koje_mesto + 1);
    else
        return false;
    return true;
}

// Alt+Left and Alt+Right on an if-then-else condition, the block at `at` of
// `list`: the first block of its "Da" or its "Ne" branch.
CommandResult enterBranch(Editor &editor, BlockList &list, std::int64_t at, const TBlok &condition,
                          bool yes)
{
    // Stays -1 when the branch has no block. For "Da" the block right after the condition counts
    // only if its nest hangs directly under the condition's and is marked as the yes branch.
    std::int64_t to = -1;
    if (yes) {
        const TBlok *first = blockAt(list, at + 1);
        if (first && first->nest && first->nest->parent == condition.nest && first->nest->yesBranch)
            to = at + 1;
    } else {
        to = noBranchStart(list, at + 1, condition.nest, condition.hy);
    }
    if (to < 0)
        return CommandResult::refused(Refusal::emptyBranch);
    selectIndex(editor, list, to);
    return {Changes::selection(), Refusal::none};
}

} // namespace

std::optional<Chord> commandKey(MenuCommand command)
{
    return parseShortcut(itemOf(command).shortcut);
}

std::optional<MenuCommand> keyCommand(Key key, Modifiers shift)
{
    // After this exactly one of Ctrl and Shift is held, and a parsed chord has exactly one too, so
    // comparing ctrl alone below also settles shift.
    if (!onlyCtrl(shift) && !onlyShift(shift))
        return std::nullopt;
    // If two entries showed the same shortcut, the lower enum value would win.
    for (int i = 0; i < menuCommandCount; ++i) {
        const auto c = static_cast<MenuCommand>(i);
        const std::optional<Chord> chord = commandKey(c);
        if (chord && chord->key == key && chord->shift.ctrl == shift.ctrl)
            return c;
    }
    return std::nullopt;
}

std::string keyName(Key key, Modifiers shift)
{
    std::string name;
    if (shift.ctrl)
        name += "Ctrl+";
    if (shift.shift)
        name += "Shift+";
    if (shift.alt)
        name += "Alt+";
    switch (key) {
    case Key::Up: return name + "Gore";
    case Key::Down: return name + "Dole";
    case Key::Left: return name + "Levo";
    case Key::Right: return name + "Desno";
    case Key::Space: return name + "Razmak";
    case Key::Delete: return name + "Delete";
    case Key::Other: return name + "?";
    }
    // What is left is a character code; the named keys start at 0x100, so the two cannot collide.
    // 'P' with Ctrl gives "Ctrl+P", and an unprintable code gives "?".
    const int c = static_cast<int>(key);
    return c > ' ' && c < 0x7f ? name + static_cast<char>(c) : name + "?";
}

const std::vector<KeyHelp> &movementKeys()
{
    static const std::vector<KeyHelp> keys = {
        {"Gore, Levo", "prethodni blok dijagrama"},
        {"Dole, Desno", "sledeci blok dijagrama"},
        {"Alt+Levo", "sa uslova If..then..else na prvi blok grane Da"},
        {"Alt+Desno", "sa uslova If..then..else na prvi blok grane Ne"},
        {"Razmak", "izmena teksta izabranog bloka"},
        {"Delete", "Brisi blok"},
    };
    return keys;
}

CommandResult FormKeyDown(Editor &editor, Key key, Modifiers shift)
{
    BlockList *list = editor.selectedDiagram();
    TBlok *block = editor.selectedBlock();
    if (!block)
        return CommandResult::refused(Refusal::noSelection);

    // On a condition Alt takes the arrows into a branch; elsewhere they keep
    // moving along the list, whatever the modifiers.
    if ((key == Key::Left || key == Key::Right) && onlyAlt(shift) && block->oblik == oblici::uslov
        && block->nest)
        return enterBranch(editor, *list, editor.koje_mesto, *block, key == Key::Left);
    if (moveSelection(editor, *list, key))
        return {Changes::selection(), Refusal::none};
    // At either end of the list the arrows match nothing else either.
    if (key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right)
        return CommandResult::refused(Refusal::noFurtherBlock);

    if (key == Key::Space) {
        editBlockText(editor, *block);
        return {};
    }
    // Tested after the arrows and Space, so END can still be left with the arrows.
    if (block->oblik == oblici::krajp)
        return CommandResult::refused(Refusal::endBlock);
    std::optional<MenuCommand> command;
    // Delete alone: Shift+Delete and the others belong to other commands.
    if (key == Key::Delete && none(shift))
        command = MenuCommand::brisi;
    else
        command = keyCommand(key, shift);
    if (!command)
        return CommandResult::refused(Refusal::noSuchKey);
    // The same check the menu entry is subject to, made before the command runs, so that a key
    // press gets the reason back and changes nothing.
    if (const Refusal why = entryRefusal(*block, *command); why != Refusal::none)
        return CommandResult::refused(why);
    return runMenuCommand(editor, *command);
}

} // namespace tok
