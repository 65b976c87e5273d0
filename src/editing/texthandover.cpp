#include "editing/texthandover.h"

#include "editing/completion.h"

namespace tok {

void askForText(Editor &editor, oblici kind)
{
    const TBlok *anchor = editor.selectedBlock();
    editor.pending = PendingText{kind, false, anchor ? anchor->serial : 0};
    if (!editor.textSupplied)
        editor.ui.showTextDialog({});
}

void editBlockText(Editor &editor, TBlok &block)
{
    std::vector<std::string> lines(block.lines.begin(), block.lines.begin() + block.lineCount());
    editor.pending = PendingText{oblici::prav, true, block.serial};
    editor.ui.showTextDialog(lines);
}

std::string stripTrailingSemicolons(std::string line)
{
    while (!line.empty() && line.back() == ';')
        line.pop_back();
    return line;
}

CommandResult OKClick(Editor &editor, std::vector<std::string> lines)
{
    if (!editor.pending)
        return CommandResult::refused(Refusal::noTextPending);
    if (lines.size() > maxBlockLines) {
        editor.ui.message(tooManyLinesMessage, MessageKind::information, Buttons::ok);
        return CommandResult::refused(Refusal::tooManyLines);
    }
    for (auto &l : lines)
        l = stripTrailingSemicolons(std::move(l));
    const PendingText done = *editor.pending;
    editor.pending.reset();
    return completeText(editor, done, lines);
}

CommandResult OtkaziClick(Editor &editor)
{
    if (!editor.pending)
        return CommandResult::refused(Refusal::noTextPending);
    editor.pending.reset();
    return CommandResult::refused(Refusal::cancelled);
}

} // namespace tok
