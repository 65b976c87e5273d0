#pragma once
// A whole editor over a FakeUi, started as the program starts, with helpers
// that drive it the way the menus and the dialog do.
#include "support/fakeui.h"

#include "editing/apply.h"
#include "model/blockmenu.h"
#include "model/editor.h"

#include <optional>
#include <string>
#include <vector>

namespace tok::test {

struct Session {
    FakeUi ui;
    Editor editor{ui};

    Session();

    // Runs a block menu command on the selected block as the menu would (only
    // when enabled for it); when it opens the text dialog, confirms `lines`
    // there. Returns false when the entry was disabled.
    bool command(MenuCommand c, std::vector<std::string> lines = {});

    // Applies one command, as a window would.
    CommandResult apply(const Command &c) { return tok::apply(editor, c); }

    // The kind the command waiting for the text dialog makes, if one waits.
    std::optional<oblici> pendingKind() const
    {
        return editor.pending ? std::optional(editor.pending->pendingKind) : std::nullopt;
    }
    // The text dialog is open on a block's text.
    bool editingText() const { return editor.pending && editor.pending->editingExisting; }

    // Selects the block at `index` of diagram `diagram`.
    void select(std::int64_t index, std::int64_t diagram = 0);

    // The background popup: "Procedura" or "Funkcija" at (x, y), confirmed with `lines`.
    void newSubDiagram(bool function, std::int64_t x, std::int64_t y, std::vector<std::string> lines);

    BlockList &list(std::int64_t diagram = 0) { return editor.diagram(diagram); }
    TBlok &at(std::int64_t index, std::int64_t diagram = 0) { return *list(diagram).at(static_cast<std::size_t>(index)); }

    // The index in `diagram` of the first block whose first line is `text`,
    // of `kind` when one is named. None fails the test and gives -1, which
    // `at` and `select` throw on rather than take another block.
    std::int64_t indexOfText(const std::string &text, std::int64_t diagram = 0, std::optional<oblici> kind = {});
    TBlok &withText(const std::string &text, std::int64_t diagram = 0) { return at(indexOfText(text, diagram), diagram); }
    void selectText(const std::string &text, std::int64_t diagram = 0) { select(indexOfText(text, diagram), diagram); }
    std::vector<oblici> kinds(std::int64_t diagram = 0);
};

} // namespace tok::test
