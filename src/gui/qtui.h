#pragma once
// The core's user interface on the Qt windows.
#include "gui/systemclipboard.h"
#include "model/userinterface.h"

#include <functional>

namespace tok {

class TForm1;
class TForm3;

class QtUi : public UserInterface {
public:
    // The windows come after the editor that needs this object; attach them
    // before the core runs.
    void attach(TForm1 *mainWindow, TForm3 *dialog);

    int textWidth(const std::string &utf8, BlockFont font) override;
    Answer message(const std::string &text, MessageKind kind, Buttons buttons) override;
    void showTextDialog(const std::vector<std::string> &lines) override;
    void changed(const Changes &changes) override;
    std::int64_t clientWidth() override;
    std::int64_t clientHeight() override;
    std::int64_t scrollX() override;
    std::int64_t scrollY() override;
    void setScroll(std::int64_t x, std::int64_t y) override;
    std::optional<std::string> askOpenPath() override;
    std::optional<std::string> askSavePath() override;
    std::optional<std::string> askPascalPath() override;
    void enterFolderOf(const std::string &path) override;
    void quit() override;
    void note(const std::string &text) override;
    void setClipboardBlocks(const std::vector<std::uint8_t> &bytes) override;
    std::optional<std::vector<std::uint8_t>> clipboardBlocks() override;

    // Called after the views have followed a change notice.
    std::function<void(const Changes &)> afterChange;

    // "Uporedi sa...": the solution's file, or none when the dialog is cancelled.
    std::optional<std::string> askSolutionPath();

    // While held, the text dialog stays hidden and the views wait: a
    // document built by many commands at once (an import) is drawn once,
    // when released.
    void holdViews();
    void releaseViews();

private:
    TForm1 *main_ = nullptr;
    TForm3 *dialog_ = nullptr;
    bool held_ = false;
    bool changedWhileHeld_ = false;
};

} // namespace tok
