#pragma once
// A UserInterface for core tests: measures text by a simple rule, answers
// message boxes from a script and fails the test on any message it was not
// told to expect.
#include "model/userinterface.h"

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace tok::test {

struct ExpectedMessage {
    std::string text;
    Answer answer = Answer::ok;
};

class FakeUi : public UserInterface {
public:
    // 6 pixels per byte unless a test says otherwise.
    std::function<int(const std::string &)> measure = [](const std::string &s) {
        return static_cast<int>(s.size()) * 6;
    };
    std::deque<ExpectedMessage> expected;
    std::vector<std::string> shownMessages;
    // The box kind and buttons of each shown message, in the same order.
    std::vector<std::pair<MessageKind, Buttons>> shownBoxes;
    // When set, every message is answered with it unchecked (for tests that
    // only care that a command survives, not what it says).
    std::optional<Answer> answerAny;
    int dialogShows = 0;
    std::vector<std::string> dialogLines;
    // Every change notice, in order: one per command that changed something.
    std::vector<Changes> changes;
    std::int64_t width = 1000, height = 700, sx = 0, sy = 0;
    std::deque<std::optional<std::string>> openPaths, savePaths, pascalPaths;
    bool quitCalled = false;
    // The paths whose folder became the current directory, in order.
    std::vector<std::string> enteredFolders;

    void expectMessage(std::string text, Answer answer = Answer::ok)
    {
        expected.push_back({std::move(text), answer});
    }

    int textWidth(const std::string &utf8, BlockFont) override { return measure(utf8); }
    Answer message(const std::string &text, MessageKind, Buttons) override;
    void showTextDialog(const std::vector<std::string> &lines) override
    {
        ++dialogShows;
        dialogLines = lines;
    }
    void changed(const Changes &c) override { changes.push_back(c); }
    std::int64_t clientWidth() override { return width; }
    std::int64_t clientHeight() override { return height; }
    std::int64_t scrollX() override { return sx; }
    std::int64_t scrollY() override { return sy; }
    void setScroll(std::int64_t x, std::int64_t y) override { sx = x; sy = y; }
    std::optional<std::string> askOpenPath() override;
    std::optional<std::string> askSavePath() override;
    std::optional<std::string> askPascalPath() override;
    void enterFolderOf(const std::string &path) override { enteredFolders.push_back(path); }
    void quit() override { quitCalled = true; }
    // The clipboard: what was put there last.
    std::optional<std::vector<std::uint8_t>> clipboard;
    void setClipboardBlocks(const std::vector<std::uint8_t> &bytes) override { clipboard = bytes; }
    std::optional<std::vector<std::uint8_t>> clipboardBlocks() override { return clipboard; }
};

} // namespace tok::test
