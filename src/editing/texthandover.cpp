#include "editing/texthandover.h"

namespace tok {

void askForText(Editor &editor, oblici kind)
{
    editor.pendingKind = kind;
    editor.memo.clear();
    editor.ui.showTextDialog({});
}

void editBlockText(Editor &editor, TBlok &block)
{
    std::vector<std::string> lines(block.lines.begin(), block.lines.begin() + block.lineCount());
    editor.memo = lines;
    editor.editingExisting = true;
    editor.ui.showTextDialog(lines);
}

std::string stripTrailingSemicolons(std::string line)
{
    while (!line.empty() && line.back() == ';')
        line.pop_back();
    return line;
}

bool OKClick(Editor &editor, std::vector<std::string> lines)
{
    if (lines.size() > maxBlockLines) {
        editor.ui.message(tooManyLinesMessage, MessageKind::information, Buttons::ok);
        return false;
    }
    for (auto &l : lines)
        l = stripTrailingSemicolons(std::move(l));
    editor.memo = std::move(lines);
    editor.textConfirmed = true;
    return true;
}

void OtkaziClick(Editor &editor)
{
    editor.memo.clear();
    editor.editingExisting = false;
}

} // namespace tok
