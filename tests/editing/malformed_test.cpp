// Insertion and closing on diagrams that no editor writes (a damaged file):
// stored indexes past the list, depths without a chain, ends without heads.
// Every command on every block must end without failing.
#include "support/documentdump.h"
#include "support/fixture.h"
#include "support/session.h"

#include "editing/commands.h"
#include "editing/completion.h"
#include "editing/texthandover.h"

#include <gtest/gtest.h>

namespace tok::test {
namespace {

using C = MenuCommand;
using K = oblici;

void buildDamaged(Session &s)
{
    appendBlock(s, {.kind = K::prav, .gde = 99, .cgde = 50});
    appendBlock(s, {.kind = K::uslov});
    appendBlock(s, {.kind = K::prav, .hy = 3, .pos = 1, .yesBranch = true});
    appendBlock(s, {.kind = K::ctelo, .cgde = -1, .chy = 5, .pos = 1});
    appendBlock(s, {.kind = K::krajif, .hy = 2, .parent = 2});
    appendBlock(s, {.kind = K::cuslov, .cgde = 1});
    appendBlock(s, {.kind = K::krajc, .cgde = 99});
    appendBlock(s, {.kind = K::krajw, .gde = 0});
    appendBlock(s, {.kind = K::prav, .hy = 0, .gde = -7, .cgde = -3});
    appendBlock(s, {.kind = K::dauslov, .gde = 4});
    appendBlock(s, {.kind = K::prav, .hy = 2, .gde = 10, .cgde = 6, .pos = 1, .parent = 11});
    appendBlock(s, {.kind = K::uslov, .hy = 2, .cgde = 6, .pos = 1, .parent = 4});
}

const MenuCommand ownCommands[] = {
    C::prvi, C::unos, C::iznos, C::elseuslov, C::kraj_elseuslova, C::da, C::ne, C::uslov,
    C::kraj_uslova, C::cc, C::nbl, C::kc, C::wpo, C::wkr, C::fpo, C::fkr, C::rpo, C::rkr,
    C::pf, C::kp,
};

TEST(DamagedDiagram, EveryCommandOnEveryBlockEndsCleanly)
{
    std::int64_t blocks = 0;
    {
        Session s;
        buildDamaged(s);
        blocks = count(s.list());
    }
    for (const bool da : {true, false}) {
        for (std::int64_t i = 0; i < blocks; ++i) {
            for (const MenuCommand c : ownCommands) {
                SCOPED_TRACE(testing::Message() << "block " << i << " command " << static_cast<int>(c)
                                                << (da ? " Da" : " Ne"));
                Session s;
                s.ui.answerAny = Answer::ok;
                buildDamaged(s);
                s.editor.daChecked = da;
                s.select(i);
                // Every command, also where the menu would not offer it.
                runMenuCommand(s.editor, c);
                if (s.editor.pending)
                    OKClick(s.editor, {"t"});
                ASSERT_NE(s.editor.selectedBlock(), nullptr);
                for (auto &b : s.list())
                    ASSERT_NE(b, nullptr);
                EXPECT_FALSE(s.editor.pending); // the refused command waits for no text
            }
        }
    }
}

// A selection that names no diagram (koja_lista out of range): every entry is
// refused before it looks at any diagram, and nothing changes.
TEST(DamagedDiagram, EveryCommandWithASelectionInNoDiagramIsRefused)
{
    std::vector<MenuCommand> every(std::begin(ownCommands), std::end(ownCommands));
    every.insert(every.end(), {C::Pomeri, C::brisi});
    for (const std::int64_t diagram : {-1, 1, 7}) {
        for (const MenuCommand c : every) {
            SCOPED_TRACE(testing::Message() << "diagram " << diagram << " command " << static_cast<int>(c));
            Session s;
            buildDamaged(s);
            s.editor.koja_lista = diagram;
            const std::string before = dumpDocument(s.editor);
            const CommandResult r = runMenuCommand(s.editor, c);
            EXPECT_EQ(r.refusal, Refusal::noSelection);
            EXPECT_FALSE(r.changed.any());
            EXPECT_FALSE(s.editor.pending);
            EXPECT_EQ(dumpDocument(s.editor), before);
        }
    }
}

} // namespace
} // namespace tok::test
