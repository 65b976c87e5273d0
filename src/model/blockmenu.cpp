/*
 * Holds the block menu as constant tables and decides which of its commands a given block allows.
 * The places table ties each command to a top-level entry or to one line of a loop submenu, and
 * the lookups between commands, entries and texts go through it. entryRefusal judges one command
 * against a block's kind, depth and structure indexes and gives the reason when it refuses.
 * adjustBlockMenu asks it about every command and turns the answers into the enabled flags of a
 * BlockMenu.
 */
#include "blockmenu.h"

#include "model/oblici.h"
#include "model/tblok.h"

namespace tok {
namespace {

// Indexed by the value of MenuEntry, so the rows must stand in the order of that enum, separators
// included; a row out of place would give an entry another's caption and shortcut.
const MenuItemInfo items[blockMenuItemCount] = {
    {"prvi", "Prav", "Ctrl+P", "Ubacuje naredbu posle izabranog bloka"},
    {"unos", "Unos", "Ctrl+U", "Ubacuje unos podataka (readln) posle izabranog bloka"},
    {"iznos", "Iznos", "Ctrl+I", "Ubacuje ispis (writeln) posle izabranog bloka"},
    {"N3", nullptr, ""},
    {"elseuslov", "If..then..else", "Ctrl+E", "Otvara uslov sa granama Da i Ne (if ... then ... else)"},
    {"kraj_elseuslova", "Kraj uslova", "Shift+E",
     "Zatvara uslov If..then..else; izaberite poslednji blok jedne grane"},
    {"da", "Da", "Shift+D", "Sledeci blok posle uslova ide u granu Da"},
    {"ne", "Ne", "Shift+N", "Sledeci blok posle uslova ide u granu Ne"},
    {"Pomeri", "Pomeri", "Shift+P", "Odmice izabranu granu uslova (Da ili Ne) od druge grane"},
    {"N9", nullptr, ""},
    {"uslov", "If..then", "Ctrl+T", "Otvara uslov sa jednom granom (if ... then)"},
    {"kraj_uslova", "Kraj uslova", "Shift+T", "Zatvara uslov If..then posle izabranog bloka"},
    {"N12", nullptr, ""},
    {"cc", "Case..of", "Ctrl+C", "Otvara Case strukturu; samo posle poslednjeg bloka dijagrama"},
    {"nbl", "Novi blok", "Shift+B", "Dodaje novu granu Case strukture; izaberite blok Case..of"},
    {"kc", "Kraj case", "Shift+C", "Zatvara Case strukturu posle izabranog bloka poslednje grane"},
    {"N16", nullptr, ""},
    {"wp", "While petlja", "", "Pocetak i kraj while petlje"},
    {"fp", "For petlja", "", "Pocetak i kraj for petlje"},
    {"rp", "Repeat petlja", "", "Pocetak i kraj repeat petlje"},
    {"N20", nullptr, ""},
    {"pf", "Proc", "Ctrl+/", "Ubacuje poziv procedure ili funkcije"},
    {"N22", nullptr, ""},
    {"brisi", "Brisi blok", "Ctrl+B", "Brise izabrani blok, ili celu strukturu ciji je pocetak"},
    {"N24", nullptr, ""},
    {"kp", "Kraj programa", "Ctrl+K", "Zavrsava dijagram blokom END"},
    {"N26", nullptr, ""},
    {"tackaPrekida", "Tacka prekida", "F2",
     "Postavlja ili uklanja tacku prekida na izabranom bloku: tu Nastavi zaustavlja program"},
};

// Indexed by the value of SubEntry, and by the sub numbers 0 to 5 in places.
const MenuItemInfo subItems[subEntryCount] = {
    {"wpo", "Pocetak", "Ctrl+W", "Otvara while petlju (while ... do)"},
    {"wkr", "Kraj", "Shift+W", "Zatvara while petlju posle izabranog bloka"},
    {"fpo", "Pocetak", "Ctrl+F", "Otvara for petlju (for ... do)"},
    {"fkr", "Kraj", "Shift+F", "Zatvara for petlju posle izabranog bloka"},
    {"rpo", "Pocetak", "Ctrl+R", "Otvara repeat petlju"},
    {"rkr", "Kraj", "Shift+R", "Zatvara repeat petlju uslovom until posle izabranog bloka"},
};

// Each command's place, in MenuCommand order; sub is -1 for a top-level entry.
struct Place {
    MenuEntry entry;
    int sub;
};
// Indexed by the value of MenuCommand. The row {wp, 1}, for example, leads to subItems[1], "Kraj"
// with Shift+W. A row left out at the end would still compile, as entry 0 with sub 0 instead of
// -1, so a new command needs its row here.
const Place places[menuCommandCount] = {
    {MenuEntry::prvi, -1}, {MenuEntry::unos, -1}, {MenuEntry::iznos, -1},
    {MenuEntry::elseuslov, -1}, {MenuEntry::kraj_elseuslova, -1}, {MenuEntry::da, -1},
    {MenuEntry::ne, -1}, {MenuEntry::Pomeri, -1}, {MenuEntry::uslov, -1},
    {MenuEntry::kraj_uslova, -1}, {MenuEntry::cc, -1}, {MenuEntry::nbl, -1},
    {MenuEntry::kc, -1}, {MenuEntry::wp, 0}, {MenuEntry::wp, 1}, {MenuEntry::fp, 2},
    {MenuEntry::fp, 3}, {MenuEntry::rp, 4}, {MenuEntry::rp, 5}, {MenuEntry::pf, -1},
    {MenuEntry::brisi, -1}, {MenuEntry::kp, -1},
};

const Place &placeOf(MenuCommand c) { return places[static_cast<int>(c)]; }

// A null caption is the only mark of a separator; its name, such as N3, plays no part.
bool isSeparator(int i) { return items[i].caption == nullptr; }

// End blocks and the plain kinds: a structure may be closed, or the diagram
// ended, right after them. Not after a structure's head, START or a branch head.
bool closesAfter(oblici k)
{
    // The case selector needs no test here, since entryRefusal answers for it before it asks this.
    return k != oblici::uslov && !isLoopHead(k) && k != oblici::krug && k != oblici::ctelo;
}

} // namespace

const MenuItemInfo &blockMenuItem(MenuEntry e) { return items[static_cast<int>(e)]; }
const MenuItemInfo &subMenuItem(SubEntry e) { return subItems[static_cast<int>(e)]; }

MenuEntry entryOf(MenuCommand c) { return placeOf(c).entry; }

std::optional<SubEntry> subEntryOf(MenuCommand c)
{
    const int sub = placeOf(c).sub;
    return sub < 0 ? std::nullopt : std::optional(static_cast<SubEntry>(sub));
}

// A submenu command takes its text from its own submenu line, not from the loop entry that opens
// the submenu.
const MenuItemInfo &itemOf(MenuCommand c)
{
    const std::optional<SubEntry> sub = subEntryOf(c);
    return sub ? subMenuItem(*sub) : blockMenuItem(entryOf(c));
}

// Gives nullopt for an entry that runs no command of its own: a separator, the three loop entries,
// which only open submenus, and tackaPrekida, which has no row in places.
std::optional<MenuCommand> commandOf(MenuEntry e)
{
    for (int c = 0; c < menuCommandCount; ++c)
        if (places[c].entry == e && places[c].sub < 0)
            return static_cast<MenuCommand>(c);
    return std::nullopt;
}

// Comparing sub alone is enough, because each submenu number stands in one row of places and
// top-level rows hold -1.
MenuCommand commandOf(SubEntry e)
{
    for (int c = 0; c < menuCommandCount; ++c)
        if (places[c].sub == static_cast<int>(e))
            return static_cast<MenuCommand>(c);
    return MenuCommand::prvi; // every submenu entry has its command
}

// The names cross over here: the kind uslov, the condition with two branches, is made by the
// command elseuslov, while the command uslov makes the kind dauslov. The switch has no default, so
// a compiler that warns about unhandled enumerators can point out a new kind.
std::optional<MenuCommand> commandMaking(oblici kind)
{
    switch (kind) {
    case oblici::prav: return MenuCommand::prvi;
    case oblici::ulaz: return MenuCommand::unos;
    case oblici::izlaz: return MenuCommand::iznos;
    case oblici::uslov: return MenuCommand::elseuslov;
    case oblici::krajif: return MenuCommand::kraj_elseuslova;
    case oblici::wpetlja: return MenuCommand::wpo;
    case oblici::krajw: return MenuCommand::wkr;
    case oblici::cuslov: return MenuCommand::cc;
    case oblici::krajc: return MenuCommand::kc;
    case oblici::ctelo: return MenuCommand::nbl;
    case oblici::rpetlja: return MenuCommand::rpo;
    case oblici::krajr: return MenuCommand::rkr;
    case oblici::fpetlja: return MenuCommand::fpo;
    case oblici::krajf: return MenuCommand::fkr;
    case oblici::dauslov: return MenuCommand::uslov;
    case oblici::krajda: return MenuCommand::kraj_uslova;
    case oblici::krajp: return MenuCommand::kp;
    case oblici::func: return MenuCommand::pf;
    case oblici::krug: case oblici::popr: case oblici::pofu: break;
    }
    return std::nullopt;
}

// The state before adjustBlockMenu has looked at a block: separators are off, as are the entries
// that need a condition, an open structure or a case selector. All submenu lines start on.
BlockMenu::BlockMenu()
{
    for (int i = 0; i < blockMenuItemCount; ++i)
        enabled[i] = !isSeparator(i);
    for (MenuEntry e : {MenuEntry::kraj_elseuslova, MenuEntry::da, MenuEntry::ne,
                        MenuEntry::Pomeri, MenuEntry::kraj_uslova, MenuEntry::nbl,
                        MenuEntry::kc})
        enabled[static_cast<int>(e)] = false;
    subEnabled.fill(true);
}

// A submenu command needs both its loop entry and its own line enabled, so switching off wp
// disables wpo and wkr whatever their own flags say.
bool BlockMenu::isEnabled(MenuCommand c) const
{
    const Place &p = placeOf(c);
    return isEnabled(p.entry) && (p.sub < 0 || subEnabled[p.sub]);
}

// The order of the tests decides which reason is reported. The case selector is settled first,
// which is why nbl can only be refused in the switch. Insertions and deletion are answered there
// too; only the closing commands and kp leave it for the tests below.
Refusal entryRefusal(const TBlok &block, MenuCommand c)
{
    using C = MenuCommand;
    const oblici k = block.oblik;
    if (k == oblici::cuslov)
        return c == C::nbl || c == C::brisi ? Refusal::none : Refusal::caseSelectorOnly;
    switch (c) {
    case C::nbl: return Refusal::notCaseSelector;
    case C::da: case C::ne: case C::Pomeri:
        return k == oblici::uslov ? Refusal::none : Refusal::notACondition;
    case C::brisi:
        return k == oblici::krug || isStructureEnd(k) ? Refusal::cannotDelete : Refusal::none;
    case C::kraj_elseuslova: case C::kraj_uslova: case C::kc: case C::wkr: case C::fkr:
    case C::rkr: case C::kp:
        break;
    default: // every insertion
        return Refusal::none;
    }
    if (!closesAfter(k))
        return Refusal::rightAfterOpener;
    // hy counts the if-then-else conditions around the block.
    if (c == C::kraj_elseuslova && block.hy <= 1)
        return Refusal::nothingToClose;
    // END may follow only a block outside every structure: hy is 1 at the top level, and gde and
    // cgde are -1 when no loop, if-then or case branch holds the block. An ended diagram is
    // reported first, even if the block is nested.
    if (c == C::kp) {
        if (block.endp)
            return Refusal::diagramEnded;
        if (block.hy != 1 || block.gde != -1 || block.cgde != -1)
            return Refusal::notTopLevel;
    }
    return Refusal::none;
}

// Enables what entryRefusal lets through. On a START block, for example, the While entry is on
// with its "Pocetak" line, but its "Kraj" line is off, because nothing can be closed right after
// START.
BlockMenu adjustBlockMenu(const TBlok &block)
{
    BlockMenu m;
    const bool selector = block.oblik == oblici::cuslov;
    // This first pass decides for the loop entries wp, fp and rp, which the next loop never writes
    // because their commands only set subEnabled. It must run before the breakpoint entry is
    // switched on, or a case selector would lose that entry.
    for (int i = 0; i < blockMenuItemCount; ++i)
        m.enabled[i] = !isSeparator(i) && !selector;
    for (int c = 0; c < menuCommandCount; ++c) {
        const Place &p = places[c];
        const bool on = entryRefusal(block, static_cast<MenuCommand>(c)) == Refusal::none;
        if (p.sub < 0)
            m.enabled[static_cast<int>(p.entry)] = on;
        else
            m.subEnabled[p.sub] = on;
    }
    // A breakpoint goes on any block with a menu, the case selector too.
    m.enabled[static_cast<int>(MenuEntry::tackaPrekida)] = true;
    return m;
}

} // namespace tok
