#include "editing/texthandover.h"

#include "document/cp1250.h"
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
    editor.pending = PendingText{oblici::prav, true, block.serial};
    editor.ui.showTextDialog(typedLines(block));
}

std::string stripTrailingSemicolons(std::string line)
{
    while (!line.empty() && line.back() == ';')
        line.pop_back();
    return line;
}

std::string unstorableMessage(const std::vector<std::string> &characters)
{
    std::string text = unstorablePrefix;
    for (std::size_t i = 0; i < characters.size(); ++i)
        text += (i ? ", " : "") + characters[i];
    return text;
}

CommandResult OKClick(Editor &editor, std::vector<std::string> lines, std::vector<bool> wrapped)
{
    if (!editor.pending)
        return CommandResult::refused(Refusal::noTextPending);
    if (lines.size() > maxBlockLines) {
        editor.ui.message(tooManyLinesMessage, MessageKind::information, Buttons::ok);
        return CommandResult::refused(Refusal::tooManyLines);
    }
    std::string all;
    for (const std::string &l : lines)
        all += l;
    if (const std::vector<std::string> bad = Cp1250().unstorable(all); !bad.empty()) {
        editor.ui.message(unstorableMessage(bad), MessageKind::information, Buttons::ok);
        return CommandResult::refused(Refusal::unstorableText);
    }
    BlockText text{std::move(lines), std::move(wrapped)};
    // Semicolons end a typed line, not a place where the memo wrapped it: a
    // run of wrapped lines loses them at its end, from as many of its last
    // lines as they fill.
    for (std::size_t end = 0; end < text.lines.size(); ++end) {
        if (text.wrapsAfter(end))
            continue;
        for (std::size_t k = end;; --k) {
            text.lines[k] = stripTrailingSemicolons(std::move(text.lines[k]));
            if (!text.lines[k].empty() || k == 0 || !text.wrapsAfter(k - 1))
                break;
        }
    }
    const PendingText done = *editor.pending;
    editor.pending.reset();
    return completeText(editor, done, text);
}

CommandResult OtkaziClick(Editor &editor)
{
    if (!editor.pending)
        return CommandResult::refused(Refusal::noTextPending);
    editor.pending.reset();
    return CommandResult::refused(Refusal::cancelled);
}

} // namespace tok
