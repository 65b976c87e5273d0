// The words of refusals: every refusal has them, and they tell apart what
// the user must tell apart.
#include "editing/refusaltext.h"
#include "support/session.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tok {
namespace {

using test::Session;
using C = MenuCommand;

std::vector<std::optional<MenuCommand>> everySubject()
{
    std::vector<std::optional<MenuCommand>> subjects{std::nullopt};
    for (int i = 0; i < menuCommandCount; ++i)
        subjects.push_back(static_cast<MenuCommand>(i));
    return subjects;
}

// For each command, every refusal reads differently, and none is empty.
TEST(RefusalText, EveryRefusalHasItsOwnWords)
{
    for (const std::optional<MenuCommand> &entry : everySubject()) {
        std::map<std::string, Refusal> seen;
        for (int r = 1; r <= static_cast<int>(lastRefusal); ++r) {
            const auto why = static_cast<Refusal>(r);
            const std::string text = refusalReason(entry, why);
            EXPECT_FALSE(text.empty()) << r;
            const auto [at, fresh] = seen.emplace(text, why);
            EXPECT_TRUE(fresh) << "\"" << text << "\" says both " << int(at->second) << " and " << r;
        }
    }
    EXPECT_EQ(refusalReason(std::nullopt, Refusal::none), "");
    EXPECT_EQ(refusalText({"Snimi", std::nullopt}, Refusal::none), "");
}

// The text names the command the user gave, then why it was refused.
TEST(RefusalText, NamesTheRefusedCommand)
{
    Session s;
    ASSERT_TRUE(s.command(C::prvi, {"a"}));
    ASSERT_TRUE(s.command(C::wpo, {"w"}));
    ASSERT_TRUE(s.command(C::prvi, {"b"}));
    auto refused = [&s](const Command &c) {
        const CommandName name = commandName(s.editor, c);
        return refusalText(name, s.apply(c).refusal);
    };
    s.select(1);
    EXPECT_EQ(refused(command::MenuChoice{C::kraj_elseuslova, s.at(1).serial}),
              "Kraj uslova: u ovoj grani nema otvorenog uslova");
    EXPECT_EQ(refused(command::KeyDown{letterKey('T'), {.shift = true}}),
              "Kraj uslova: ovaj blok nije u telu otvorenog uslova If..then");
    EXPECT_EQ(refused(command::KeyDown{letterKey('C'), {.shift = true}}),
              "Kraj case: ovaj blok nije u grani otvorene Case strukture");
    EXPECT_EQ(refused(command::KeyDown{letterKey('Q'), {.ctrl = true}}),
              "Ctrl+Q: taster nije komanda (svi tasteri: Pomoc > Tasteri)");
    s.select(0);
    EXPECT_EQ(refused(command::KeyDown{Key::Delete, {}}),
              "Brisi blok: START i krajevi struktura brisu se samo sa svojom strukturom");
    EXPECT_EQ(refused(command::KeyDown{Key::Up, {}}), "Gore: u ovom dijagramu nema bloka u tom pravcu");

    // The until text is named after the entry that waits for it.
    s.select(3);
    EXPECT_EQ(s.apply(command::MenuChoice{C::rkr, s.at(3).serial}).refusal, Refusal::none);
    EXPECT_EQ(refused(command::ConfirmText{{"i > 3"}}),
              "Repeat petlja > Kraj: ovaj blok nije u telu otvorene repeat petlje");
    EXPECT_EQ(refused(command::ConfirmText{{"x"}}), "Tekst: nijedna komanda ne ceka tekst");
}

// Each entry that asks for text is named again when its text comes.
TEST(RefusalText, TheWaitingCommandIsTheEntryThatAsked)
{
    for (int i = 0; i < menuCommandCount; ++i) {
        const auto c = static_cast<MenuCommand>(i);
        SCOPED_TRACE(entryTitle(c));
        Session s;
        ASSERT_TRUE(s.command(c == C::nbl ? C::cc : C::prvi, {"a"}));
        s.apply(command::MenuChoice{c, s.editor.selectedBlock()->serial});
        if (!s.editor.pending)
            continue;
        EXPECT_EQ(askingCommand(s.editor.pending->pendingKind), c);
        EXPECT_EQ(commandName(s.editor, command::CancelText{}).name, entryTitle(c));
    }
    EXPECT_EQ(entryTitle(C::fpo), "For petlja > Pocetak");
    EXPECT_EQ(entryTitle(C::kraj_uslova), "Kraj uslova");
}

} // namespace
} // namespace tok
