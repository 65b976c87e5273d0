#include "blockmenu.h"

#include "model/oblici.h"
#include "model/tblok.h"

namespace tok {
namespace {

const MenuItemInfo items[blockMenuItemCount] = {
    {"prvi", "Prav", "Ctrl+P"},
    {"unos", "Unos", "Ctrl+U"},
    {"iznos", "Iznos", "Ctrl+I"},
    {"N3", nullptr, ""},
    {"elseuslov", "If..then..else", "Ctrl+E"},
    {"kraj_elseuslova", "Kraj uslova", "Shift+E"},
    {"da", "Da", "Shift+D"},
    {"ne", "Ne", "Shift+N"},
    {"Pomeri", "Pomeri", "Shift+P"},
    {"N9", nullptr, ""},
    {"uslov", "If..then", "Ctrl+T"},
    {"kraj_uslova", "Kraj uslova", "Shift+T"},
    {"N12", nullptr, ""},
    {"cc", "Case..of", "Ctrl+C"},
    {"nbl", "Novi blok", "Shift+B"},
    {"kc", "Kraj case", "Shift+C"},
    {"N16", nullptr, ""},
    {"wp", "While petlja", ""},
    {"fp", "For petlja", ""},
    {"rp", "Repeat petlja", ""},
    {"N20", nullptr, ""},
    {"pf", "Proc", "Ctrl+/"},
    {"N22", nullptr, ""},
    {"brisi", "Brisi blok", "Ctrl+B"},
    {"N24", nullptr, ""},
    {"kp", "Kraj programa", "Ctrl+K"},
    {"N26", nullptr, ""},
    {"tackaPrekida", "Tacka prekida", "F2"},
};

const MenuItemInfo subItems[subEntryCount] = {
    {"wpo", "Pocetak", "Ctrl+W"}, {"wkr", "Kraj", "Shift+W"},
    {"fpo", "Pocetak", "Ctrl+F"}, {"fkr", "Kraj", "Shift+F"},
    {"rpo", "Pocetak", "Ctrl+R"}, {"rkr", "Kraj", "Shift+R"},
};

bool isSeparator(int i) { return items[i].caption == nullptr; }

void set(BlockMenu &m, MenuEntry e, bool on) { m.enabled[static_cast<int>(e)] = on; }
void set(BlockMenu &m, SubEntry e, bool on) { m.subEnabled[static_cast<int>(e)] = on; }

} // namespace

const MenuItemInfo &blockMenuItem(MenuEntry e) { return items[static_cast<int>(e)]; }
const MenuItemInfo &subMenuItem(SubEntry e) { return subItems[static_cast<int>(e)]; }

BlockMenu::BlockMenu()
{
    for (int i = 0; i < blockMenuItemCount; ++i)
        enabled[i] = !isSeparator(i);
    for (MenuEntry e : {MenuEntry::kraj_elseuslova, MenuEntry::da, MenuEntry::ne,
                        MenuEntry::Pomeri, MenuEntry::kraj_uslova, MenuEntry::nbl,
                        MenuEntry::kc})
        set(*this, e, false);
    subEnabled.fill(true);
}

bool BlockMenu::isEnabled(MenuCommand c) const
{
    auto sub = [this](MenuEntry parent, SubEntry e) { return isEnabled(parent) && isEnabled(e); };
    switch (c) {
    case MenuCommand::prvi: return isEnabled(MenuEntry::prvi);
    case MenuCommand::unos: return isEnabled(MenuEntry::unos);
    case MenuCommand::iznos: return isEnabled(MenuEntry::iznos);
    case MenuCommand::elseuslov: return isEnabled(MenuEntry::elseuslov);
    case MenuCommand::kraj_elseuslova: return isEnabled(MenuEntry::kraj_elseuslova);
    case MenuCommand::da: return isEnabled(MenuEntry::da);
    case MenuCommand::ne: return isEnabled(MenuEntry::ne);
    case MenuCommand::Pomeri: return isEnabled(MenuEntry::Pomeri);
    case MenuCommand::uslov: return isEnabled(MenuEntry::uslov);
    case MenuCommand::kraj_uslova: return isEnabled(MenuEntry::kraj_uslova);
    case MenuCommand::cc: return isEnabled(MenuEntry::cc);
    case MenuCommand::nbl: return isEnabled(MenuEntry::nbl);
    case MenuCommand::kc: return isEnabled(MenuEntry::kc);
    case MenuCommand::wpo: return sub(MenuEntry::wp, SubEntry::wpo);
    case MenuCommand::wkr: return sub(MenuEntry::wp, SubEntry::wkr);
    case MenuCommand::fpo: return sub(MenuEntry::fp, SubEntry::fpo);
    case MenuCommand::fkr: return sub(MenuEntry::fp, SubEntry::fkr);
    case MenuCommand::rpo: return sub(MenuEntry::rp, SubEntry::rpo);
    case MenuCommand::rkr: return sub(MenuEntry::rp, SubEntry::rkr);
    case MenuCommand::pf: return isEnabled(MenuEntry::pf);
    case MenuCommand::brisi: return isEnabled(MenuEntry::brisi);
    case MenuCommand::kp: return isEnabled(MenuEntry::kp);
    }
    return false;
}

BlockMenu adjustBlockMenu(const TBlok &block)
{
    BlockMenu m;
    const oblici k = block.oblik;
    if (k == oblici::cuslov) {
        m.enabled.fill(false);
        m.subEnabled.fill(false);
        set(m, MenuEntry::nbl, true);
        set(m, MenuEntry::brisi, true);
        set(m, MenuEntry::tackaPrekida, true);
        return m;
    }
    m.enabled.fill(true);
    m.subEnabled.fill(true);
    set(m, MenuEntry::nbl, false);

    const bool closes = k != oblici::uslov && !isLoopHead(k) && k != oblici::krug
        && k != oblici::ctelo; // end blocks and the plain kinds
    const bool mayEnd = !block.endp && block.hy == 1 && block.gde == -1 && block.cgde == -1;

    set(m, MenuEntry::kraj_elseuslova, closes && block.hy > 1);
    set(m, MenuEntry::da, k == oblici::uslov);
    set(m, MenuEntry::ne, k == oblici::uslov);
    set(m, MenuEntry::Pomeri, k == oblici::uslov);
    set(m, MenuEntry::kraj_uslova, closes);
    set(m, MenuEntry::kc, closes);
    set(m, SubEntry::wkr, closes);
    set(m, SubEntry::fkr, closes);
    set(m, SubEntry::rkr, closes);
    set(m, MenuEntry::brisi, k != oblici::krug && !isStructureEnd(k));
    set(m, MenuEntry::kp, closes && mayEnd);
    return m;
}

} // namespace tok
