#pragma once
// An editor over a user interface that never fails: message boxes are
// answered by a callback (OK by default), the text dialog only counts its
// openings. Shared by the fuzz target, the corpus writer and the random
// editing test, none of which may stop at a box a scripted test would expect.
#include "editing/commands.h"
#include "editing/completion.h"
#include "editing/startup.h"
#include "model/blockmenu.h"
#include "model/diagramstore.h"
#include "model/editor.h"
#include "editing/texthandover.h"
#include "model/userinterface.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tok::fuzz {

class AnsweringUi : public UserInterface {
public:
    std::function<Answer(const std::string &, MessageKind, Buttons)> answer =
        [](const std::string &, MessageKind, Buttons b) {
            return b == Buttons::yesNo || b == Buttons::yesNoCancel ? Answer::yes : Answer::ok;
        };
    std::function<std::optional<std::string>()> openPath = [] { return std::nullopt; };
    std::function<std::optional<std::string>()> savePath = [] { return std::nullopt; };
    int dialogShows = 0;
    int messages = 0;
    std::int64_t sx = 0, sy = 0;

    int textWidth(const std::string &utf8, BlockFont) override { return static_cast<int>(utf8.size()) * 6; }
    Answer message(const std::string &text, MessageKind kind, Buttons buttons) override
    {
        ++messages;
        return answer(text, kind, buttons);
    }
    void showTextDialog(const std::vector<std::string> &) override { ++dialogShows; }
    void changed() override {}
    std::int64_t clientWidth() override { return 1000; }
    std::int64_t clientHeight() override { return 700; }
    std::int64_t scrollX() override { return sx; }
    std::int64_t scrollY() override { return sy; }
    void setScroll(std::int64_t x, std::int64_t y) override { sx = x; sy = y; }
    std::optional<std::string> askOpenPath() override { return openPath(); }
    std::optional<std::string> askSavePath() override { return savePath(); }
};

struct Driver {
    AnsweringUi ui;
    Editor editor{ui};

    Driver() { FormCreate(editor); }

    // Runs `c` on the selected block as the block menu does: only when its
    // entry is enabled after adjusting the menu. A text dialog it opens is
    // confirmed with `lines`. Returns whether the command ran.
    bool command(MenuCommand c, std::vector<std::string> lines = {"x"})
    {
        TBlok *sel = editor.selectedBlock();
        if (!sel)
            return false;
        adjustBlockMenu(editor, *sel);
        if (!editor.menu.isEnabled(c))
            return false;
        const int shows = ui.dialogShows;
        runMenuCommand(editor, c);
        if (ui.dialogShows > shows && OKClick(editor, std::move(lines)))
            FormActivate(editor);
        return true;
    }

    bool select(std::size_t diagram, std::size_t index)
    {
        if (diagram >= editor.diagrams.size() || index >= editor.diagrams[diagram]->size())
            return false;
        selectBlock(editor, (*editor.diagrams[diagram])[index].get());
        return true;
    }
};

} // namespace tok::fuzz
