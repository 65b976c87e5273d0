#include "pascal/clipboardpascal.h"

#include "document/diagramfile.h"
#include "document/newdocument.h"
#include "editing/apply.h"
#include "editing/clipboard.h"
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
    std::vector<std::uint8_t> bytes_;
};

std::vector<std::string> program(Editor &editor)
{
    std::vector<std::string> lines = translateToPascal(editor);
    // The folding of one-line bodies leaves empty lines at the end.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

// The program of a main program of START and, when `withEnd`, END.
std::vector<std::string> emptyProgram(bool withEnd)
{
    ClipboardOnlyUi ui({});
    Editor editor(ui);
    FormCreate(editor);
    if (withEnd) {
        BlockRecord end;
        end.oblik = oblici::krajp;
        end.hy = 1;
        end.gde = -1;
        end.cgde = -1;
        end.pos = 2;
        end.brred = 1;
        end.lines[0] = "END";
        Cp1250 text;
        std::vector<std::uint8_t> bytes;
        for (const BlockRecord &r : {recordOf(*editor.diagram(0).front()), end}) {
            const RecordBytes b = encodeRecord(r, text);
            bytes.insert(bytes.end(), b.begin(), b.end());
        }
        readDiagramBytes(editor, bytes);
    }
    return program(editor);
}

} // namespace

std::string pascalOfClipboard(const std::vector<std::uint8_t> &bytes)
{
    const auto records = clipboardRecords(bytes);
    if (!records)
        return {};
    const bool diagram = records->second;
    ClipboardOnlyUi ui(bytes);
    Editor editor(ui);
    FormCreate(editor);
    if (!apply(editor, command::Paste{}).done())
        return {};
    BlockList &main = editor.diagram(0);
    if (!diagram)
        apply(editor, command::MenuChoice{MenuCommand::kp, main.back()->serial});
    const bool ended = main.back()->oblik == oblici::krajp;
    const std::vector<std::string> with = program(editor);
    const std::vector<std::string> without = emptyProgram(ended);

    // What the blocks added: the lines between the common beginning and end.
    std::size_t first = 0;
    while (first < with.size() && first < without.size() && with[first] == without[first])
        ++first;
    std::size_t last = with.size();
    for (std::size_t k = without.size(); k > first && last > first && with[last - 1] == without[k - 1]; --k)
        --last;
    std::string text;
    for (std::size_t i = first; i < last; ++i)
        text += with[i] + '\n';
    return text;
}

} // namespace tok
