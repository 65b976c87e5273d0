#pragma once
// An editor over a user interface that never fails: message boxes are
// answered by a callback (OK by default), the text dialog only counts its
// openings. Shared by the fuzz target, the corpus writer and the random
// editing test, none of which may stop at a box a scripted test would expect.
#include "document/newdocument.h"
#include "editing/apply.h"
#include "model/blockmenu.h"
#include "model/editor.h"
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
    // Told of every change notice, when set.
    std::function<void(const Changes &)> onChange;
    void changed(const Changes &c) override
    {
        if (onChange)
            onChange(c);
    }
    std::int64_t clientWidth() override { return 1000; }
    std::int64_t clientHeight() override { return 700; }
    std::int64_t scrollX() override { return sx; }
    std::int64_t scrollY() override { return sy; }
    void setScroll(std::int64_t x, std::int64_t y) override { sx = x; sy = y; }
    std::optional<std::string> askOpenPath() override { return openPath(); }
    std::optional<std::string> askSavePath() override { return savePath(); }
    std::optional<std::vector<std::uint8_t>> clipboard;
    void setClipboardBlocks(const std::vector<std::uint8_t> &bytes) override { clipboard = bytes; }
    std::optional<std::vector<std::uint8_t>> clipboardBlocks() override { return clipboard; }
};

struct Driver {
    AnsweringUi ui;
    Editor editor{ui};

    Driver() { FormCreate(editor); }

    // Runs `c` on the selected block as the block menu does: only when its
    // entry is enabled for it. A text dialog it opens is confirmed with
    // `lines` (wrapped where `wrapped` says), or cancelled when they are
    // refused. Returns whether the command ran.
    bool command(MenuCommand c, std::vector<std::string> lines = {"x"}, std::vector<bool> wrapped = {})
    {
        TBlok *sel = editor.selectedBlock();
        if (!sel)
            return false;
        if (!adjustBlockMenu(*sel).isEnabled(c))
            return false;
        apply(editor, command::MenuChoice{c, sel->serial});
        answer(std::move(lines), std::move(wrapped));
        return true;
    }

    // A key; a text dialog it opens is confirmed with `lines`.
    void key(Key k, Modifiers m = {}, std::vector<std::string> lines = {"x"}, std::vector<bool> wrapped = {})
    {
        apply(editor, command::KeyDown{k, m});
        answer(std::move(lines), std::move(wrapped));
    }

    // A double click on the selected block; its text dialog is confirmed
    // with `lines`.
    void editText(std::vector<std::string> lines, std::vector<bool> wrapped = {})
    {
        if (TBlok *sel = editor.selectedBlock()) {
            apply(editor, command::EditText{sel->serial});
            answer(std::move(lines), std::move(wrapped));
        }
    }

    // "Procedura" or "Funkcija" on the background at (x, y), confirmed with `heading`.
    void subDiagram(bool function, std::int64_t x, std::int64_t y, std::vector<std::string> heading,
                    std::vector<bool> wrapped = {})
    {
        apply(editor, command::BackgroundPress{x, y});
        apply(editor, command::NewHeading{function ? oblici::pofu : oblici::popr});
        answer(std::move(heading), std::move(wrapped));
    }

    // Confirms a waiting text dialog with `lines`, or cancels it when they are refused.
    void answer(std::vector<std::string> lines, std::vector<bool> wrapped = {})
    {
        if (editor.pending
            && !apply(editor, command::ConfirmText{std::move(lines), std::move(wrapped)}).done()
            && editor.pending)
            apply(editor, command::CancelText{});
    }

    bool select(std::size_t diagram, std::size_t index)
    {
        if (diagram >= editor.diagrams.size() || index >= editor.diagrams[diagram]->size())
            return false;
        apply(editor, command::Select{(*editor.diagrams[diagram])[index]->serial});
        return true;
    }
};

} // namespace tok::fuzz
