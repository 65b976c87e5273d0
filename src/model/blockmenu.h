#pragma once
// The block menu `me`: its entries and which of them are enabled for a block.
// The Qt layer shows that state when the menu opens; the keyboard and the
// menu's commands both obey it. The "Da"/"Ne" mark is the editor's daChecked.
#include "model/commandresult.h"
#include "model/oblici.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tok {

struct TBlok;

// Top-level entries 0..27, in menu order. "Tacka prekida" (tackaPrekida)
// toggles a breakpoint of a running program's, which is no part of the
// document: it has no MenuCommand, the Qt layer keeps the breakpoints.
enum class MenuEntry : std::uint8_t {
    prvi = 0, unos = 1, iznos = 2, sep3 = 3,
    elseuslov = 4, kraj_elseuslova = 5, da = 6, ne = 7, Pomeri = 8, sep9 = 9,
    uslov = 10, kraj_uslova = 11, sep12 = 12,
    cc = 13, nbl = 14, kc = 15, sep16 = 16,
    wp = 17, fp = 18, rp = 19, sep20 = 20,
    pf = 21, sep22 = 22, brisi = 23, sep24 = 24, kp = 25,
    sep26 = 26, tackaPrekida = 27,
};
constexpr int blockMenuItemCount = 28;

// The "Pocetak"/"Kraj" entries of the three loop submenus.
enum class SubEntry : std::uint8_t { wpo = 0, wkr = 1, fpo = 2, fkr = 3, rpo = 4, rkr = 5 };
constexpr int subEntryCount = 6;

// Every command of the menu, as the keyboard and the menu dispatch it.
enum class MenuCommand : std::uint8_t {
    prvi, unos, iznos, elseuslov, kraj_elseuslova, da, ne, Pomeri, uslov, kraj_uslova,
    cc, nbl, kc, wpo, wkr, fpo, fkr, rpo, rkr, pf, brisi, kp,
};
constexpr int menuCommandCount = 22;

struct MenuItemInfo {
    const char *name;
    const char *caption; // nullptr for a separator
    const char *shortcut; // text shown beside the entry, "" for none
    const char *tip = ""; // what the entry does, for the status bar and the key list
};

const MenuItemInfo &blockMenuItem(MenuEntry e);
const MenuItemInfo &subMenuItem(SubEntry e);

// Where each command stands in the menu: its top-level entry (a loop
// submenu for the loop commands) and, for those, its entry in the submenu.
MenuEntry entryOf(MenuCommand c);
std::optional<SubEntry> subEntryOf(MenuCommand c);
// The entry the user picks for `c`: the submenu's entry for the loop commands.
const MenuItemInfo &itemOf(MenuCommand c);
// The command an entry runs; none for separators and the submenus themselves.
std::optional<MenuCommand> commandOf(MenuEntry e);
MenuCommand commandOf(SubEntry e);

// The command that makes a block of `kind`: the entry that inserts it, or
// for an end block the one that closes its structure. None for START and
// the headings of procedures and functions, which no block menu makes.
std::optional<MenuCommand> commandMaking(oblici kind);

struct BlockMenu {
    std::array<bool, blockMenuItemCount> enabled{};
    std::array<bool, subEntryCount> subEnabled{};

    // The states the menu is built with.
    BlockMenu();
    bool isEnabled(MenuEntry e) const { return enabled[static_cast<int>(e)]; }
    bool isEnabled(SubEntry e) const { return subEnabled[static_cast<int>(e)]; }
    // A command runs only when its entry, and for submenu entries the submenu
    // itself, is enabled.
    bool isEnabled(MenuCommand c) const;
};

// Why the menu disables `command` for `block`, or Refusal::none when it is
// enabled. This is the menu's rule; adjustBlockMenu shows it.
Refusal entryRefusal(const TBlok &block, MenuCommand command);

// The entries enabled for `block`.
BlockMenu adjustBlockMenu(const TBlok &block);

} // namespace tok
