/*
 * Checks which menu entries a block allows and why the others are refused. adjustBlockMenu turns a
 * block into a menu of enabled entries, while entryRefusal answers for a single command with a
 * reason; the tables feed both with blocks whose oblik, hy, gde, cgde and endp are set by hand.
 * The last test covers the mapping between commands and their places in the menu or its submenus.
 */
#include "model/blockmenu.h"
#include "model/editor.h"
#include "support/fakeui.h"

#include <gtest/gtest.h>

#include <string>

namespace tok {
namespace {

// The entries whose state depends on the block, as a string of their names.
std::string variableEntries(const BlockMenu &m)
{
    // Names come out in the order of this table, so an expected string must list them in the same
    // order, one space apart. A block that allows none of them gives an empty string.
    struct Named { const char *name; MenuCommand c; };
    const Named named[] = {
        {"kraj_elseuslova", MenuCommand::kraj_elseuslova}, {"da", MenuCommand::da},
        {"ne", MenuCommand::ne}, {"Pomeri", MenuCommand::Pomeri},
        {"kraj_uslova", MenuCommand::kraj_uslova}, {"nbl", MenuCommand::nbl},
        {"kc", MenuCommand::kc}, {"wkr", MenuCommand::wkr}, {"fkr", MenuCommand::fkr},
        {"rkr", MenuCommand::rkr}, {"brisi", MenuCommand::brisi}, {"kp", MenuCommand::kp},
    };
    std::string s;
    for (const Named &n : named)
        if (m.isEnabled(n.c))
            s += std::string(s.empty() ? "" : " ") + n.name;
    return s;
}

bool insertionsEnabled(const BlockMenu &m)
{
    // One disabled command is enough for false. The tests expect this whole list to be on for each
    // block kind they try except the case selector, so it is checked apart from variableEntries.
    for (MenuCommand c : {MenuCommand::prvi, MenuCommand::unos, MenuCommand::iznos,
                          MenuCommand::elseuslov, MenuCommand::uslov, MenuCommand::cc,
                          MenuCommand::pf, MenuCommand::wpo, MenuCommand::fpo, MenuCommand::rpo})
        if (!m.isEnabled(c))
            return false;
    return true;
}

TEST(BlockMenu, InitialState)
{
    BlockMenu m;
    EXPECT_TRUE(insertionsEnabled(m));
    // A menu not yet adjusted to a block differs from the one after a top-level prav: kraj_uslova
    // and kc are still off here.
    EXPECT_EQ(variableEntries(m), "wkr fkr rkr brisi kp");
    test::FakeUi ui;
    EXPECT_TRUE(Editor(ui).daChecked);
    EXPECT_EQ(std::string(blockMenuItem(MenuEntry::kp).caption), "Kraj programa");
    // These entries have no caption, so the pointer itself is compared; making a std::string from
    // null would be undefined.
    EXPECT_EQ(blockMenuItem(MenuEntry::sep24).caption, nullptr);
    EXPECT_EQ(blockMenuItem(MenuEntry::sep26).caption, nullptr);
    EXPECT_EQ(std::string(blockMenuItem(MenuEntry::tackaPrekida).caption), "Tacka prekida");
    EXPECT_EQ(std::string(blockMenuItem(MenuEntry::tackaPrekida).shortcut), "F2");
    EXPECT_EQ(std::string(subMenuItem(SubEntry::rkr).shortcut), "Shift+R");
}

TEST(BlockMenu, EnablingByKind)
{
    struct Case {
        oblici kind;
        std::int64_t hy, gde, cgde;
        bool endp;
        const char *expected;
    };
    // Read together, the rows show the rules. kp needs hy 1, gde and cgde both -1 and endp false,
    // and is off right after a block that opens something. A prav with hy 2 loses kp but gains
    // kraj_elseuslova. The blocks from krajw to krajda differ from prav in refusing brisi.
    const Case cases[] = {
        {oblici::krug, 1, -1, -1, false, ""},
        {oblici::uslov, 1, -1, -1, false, "da ne Pomeri brisi"},
        {oblici::wpetlja, 1, -1, -1, false, "brisi"},
        {oblici::rpetlja, 2, 3, -1, false, "brisi"},
        {oblici::fpetlja, 1, -1, -1, false, "brisi"},
        {oblici::dauslov, 1, -1, -1, false, "brisi"},
        {oblici::ctelo, 1, -1, 4, false, "brisi"},
        {oblici::krajw, 1, -1, -1, false, "kraj_uslova kc wkr fkr rkr kp"},
        {oblici::krajif, 2, -1, -1, false, "kraj_elseuslova kraj_uslova kc wkr fkr rkr"},
        {oblici::krajc, 1, 2, -1, false, "kraj_uslova kc wkr fkr rkr"},
        {oblici::krajr, 1, -1, -1, true, "kraj_uslova kc wkr fkr rkr"},
        {oblici::krajf, 1, -1, 3, false, "kraj_uslova kc wkr fkr rkr"},
        {oblici::krajda, 1, -1, -1, false, "kraj_uslova kc wkr fkr rkr kp"},
        {oblici::prav, 1, -1, -1, false, "kraj_uslova kc wkr fkr rkr brisi kp"},
        {oblici::prav, 2, -1, -1, false, "kraj_elseuslova kraj_uslova kc wkr fkr rkr brisi"},
        {oblici::prav, 1, -1, -1, true, "kraj_uslova kc wkr fkr rkr brisi"},
        {oblici::ulaz, 1, 1, -1, false, "kraj_uslova kc wkr fkr rkr brisi"},
        {oblici::izlaz, 1, -1, 2, false, "kraj_uslova kc wkr fkr rkr brisi"},
        {oblici::func, 1, -1, -1, false, "kraj_uslova kc wkr fkr rkr brisi kp"},
        {oblici::popr, 1, -1, -1, false, "kraj_uslova kc wkr fkr rkr brisi kp"},
        {oblici::pofu, 1, -1, -1, false, "kraj_uslova kc wkr fkr rkr brisi kp"},
        {oblici::krajp, 1, -1, -1, true, "kraj_uslova kc wkr fkr rkr brisi"},
    };
    for (const Case &c : cases) {
        // A fresh block for each row: fields not set here keep TBlok's defaults, and nothing
        // carries over from the row before.
        TBlok b;
        b.oblik = c.kind;
        b.hy = c.hy;
        b.gde = c.gde;
        b.cgde = c.cgde;
        b.endp = c.endp;
        const BlockMenu m = adjustBlockMenu(b);
        EXPECT_EQ(variableEntries(m), c.expected) << kindName(c.kind) << " hy " << c.hy;
        EXPECT_TRUE(insertionsEnabled(m)) << kindName(c.kind);
        EXPECT_TRUE(m.isEnabled(MenuEntry::tackaPrekida)) << kindName(c.kind);
    }
}

TEST(BlockMenu, CaseSelectorAcceptsOnlyABranchOrItsDeletion)
{
    // A cuslov is the one kind that allows nbl, and it turns off insertions that stay on for the
    // kinds in the table above. Its hy, gde and cgde are those of a top-level block, so the
    // refusals come from the kind alone.
    TBlok sel;
    sel.oblik = oblici::cuslov;
    sel.hy = 1;
    sel.gde = sel.cgde = -1;
    const BlockMenu m = adjustBlockMenu(sel);
    EXPECT_EQ(variableEntries(m), "nbl brisi");
    EXPECT_TRUE(m.isEnabled(MenuEntry::tackaPrekida));
    for (MenuCommand c : {MenuCommand::prvi, MenuCommand::wpo, MenuCommand::fpo,
                          MenuCommand::rpo, MenuCommand::cc, MenuCommand::pf})
        EXPECT_FALSE(m.isEnabled(c));
}

// A disabled entry says why, so that the user can be told.
TEST(BlockMenu, DisabledEntriesNameTheirReason)
{
    using C = MenuCommand;
    struct Case {
        oblici kind;
        std::int64_t hy, gde, cgde;
        bool endp;
        MenuCommand command;
        Refusal why;
    };
    // Where several reasons could apply, a row fixes which one wins. A wpetlja with hy 2 has the
    // hy that lets a prav close its else, yet it must answer rightAfterOpener. The last three rows
    // reach notTopLevel by three ways: gde set, hy above 1, cgde set.
    const Case cases[] = {
        {oblici::krug, 1, -1, -1, false, C::kp, Refusal::rightAfterOpener},
        {oblici::krug, 1, -1, -1, false, C::brisi, Refusal::cannotDelete},
        {oblici::krajw, 1, -1, -1, false, C::brisi, Refusal::cannotDelete},
        {oblici::wpetlja, 2, -1, -1, false, C::kraj_elseuslova, Refusal::rightAfterOpener},
        {oblici::ctelo, 1, -1, 2, false, C::kc, Refusal::rightAfterOpener},
        {oblici::prav, 1, -1, -1, false, C::kraj_elseuslova, Refusal::nothingToClose},
        {oblici::prav, 2, -1, -1, false, C::kraj_elseuslova, Refusal::none},
        {oblici::prav, 1, -1, -1, false, C::da, Refusal::notACondition},
        {oblici::dauslov, 1, -1, -1, false, C::Pomeri, Refusal::notACondition},
        {oblici::uslov, 1, -1, -1, false, C::ne, Refusal::none},
        {oblici::prav, 1, -1, -1, false, C::nbl, Refusal::notCaseSelector},
        {oblici::cuslov, 1, -1, -1, false, C::prvi, Refusal::caseSelectorOnly},
        {oblici::cuslov, 1, -1, -1, false, C::wpo, Refusal::caseSelectorOnly},
        {oblici::cuslov, 1, -1, -1, false, C::nbl, Refusal::none},
        {oblici::prav, 1, -1, -1, true, C::kp, Refusal::diagramEnded},
        {oblici::prav, 1, 1, -1, false, C::kp, Refusal::notTopLevel},
        {oblici::prav, 2, -1, -1, false, C::kp, Refusal::notTopLevel},
        {oblici::prav, 1, -1, 3, false, C::kp, Refusal::notTopLevel},
    };
    for (const Case &c : cases) {
        TBlok b;
        b.oblik = c.kind;
        b.hy = c.hy;
        b.gde = c.gde;
        b.cgde = c.cgde;
        b.endp = c.endp;
        EXPECT_EQ(entryRefusal(b, c.command), c.why) << kindName(c.kind) << " " << itemOf(c.command).name;
    }
}

// Every command has one place in the menu, and the places lead back to it.
TEST(BlockMenu, EveryCommandHasItsEntry)
{
    // The cast needs the enumerators to run from 0 without gaps up to menuCommandCount, so a new
    // command is covered once it is counted there.
    for (int i = 0; i < menuCommandCount; ++i) {
        const auto c = static_cast<MenuCommand>(i);
        // A command sits either in a submenu or directly in the menu; entryOf is asked only when
        // subEntryOf finds nothing.
        if (const auto sub = subEntryOf(c))
            EXPECT_EQ(commandOf(*sub), c);
        else
            EXPECT_EQ(commandOf(entryOf(c)), c);
        EXPECT_NE(itemOf(c).caption, nullptr);
    }
    // wp and sep3 stand for no command, so the way back must give an empty optional instead of
    // some neighbouring command.
    EXPECT_EQ(commandOf(MenuEntry::wp), std::nullopt);
    EXPECT_EQ(commandOf(MenuEntry::sep3), std::nullopt);
    EXPECT_EQ(std::string(itemOf(MenuCommand::fkr).shortcut), "Shift+F");
}

} // namespace
} // namespace tok
