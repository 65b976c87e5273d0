#include "pascal/clipboardpascal.h"

#include "document/newdocument.h"
#include "editing/apply.h"
#include "pascal/translator.h"

namespace tok {
namespace {

// A document no window shows: the blocks are pasted into it as into the
// editor, so that their Pascal is the Pascal of what a paste makes.
class ClipboardOnlyUi : public UserInterface {
public:
    explicit ClipboardOnlyUi(const std::vector<std::uint8_t> &bytes) : bytes_(bytes) {}
    int textWidth(const std::string &utf8, BlockFont) override { return static_cast<int>(utf8.size()) * 6; }
    Answer message(const std::string &, MessageKind, Buttons) override { return Answer::ok; }
    void showTextDialog(const std::vector<std::string> &) override {}
    void changed(const Changes &) override {}
    std::int64_t clientWidth() override { return 1000; }
    std::int64_t clientHeight() override { return 700; }
    std::int64_t scrollX() override { return 0; }
    std::int64_t scrollY() override { return 0; }
    void setScroll(std::int64_t, std::int64_t) override {}
    std::optional<std::vector<std::uint8_t>> clipboardBlocks() override { return bytes_; }

private:
    const std::vector<std::uint8_t> &bytes_;
};

} // namespace

std::string pascalOfClipboard(const std::vector<std::uint8_t> &bytes)
{
    ClipboardOnlyUi ui(bytes);
    Editor editor(ui);
    FormCreate(editor);
    if (!apply(editor, command::Paste{}).done())
        return {};
    // A program ends with END, where the blocks leave a place for it.
    BlockList &main = editor.diagram(0);
    if (!main.empty() && main.back()->oblik != oblici::krajp) {
        apply(editor, command::Select{main.back()->serial});
        apply(editor, command::MenuChoice{MenuCommand::kp, main.back()->serial});
    }
    std::string text;
    for (const std::string &line : translateToPascal(editor))
        text += line + '\n';
    return text;
}

} // namespace tok
