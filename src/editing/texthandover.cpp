#include "editing/texthandover.h"

#include "document/cp1250.h"
#include "editing/completion.h"
#include "model/blockrecord.h"
#include "model/controlcharacters.h"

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

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t nextCharacter(std::string_view s, std::size_t at)
{
    ++at;
    while (at < s.size() && isContinuation(s[at]))
        ++at;
    return at;
}

} // namespace

BlockText wrapLikeMemo(std::string_view typed, UserInterface &ui)
{
    // The spaces at the end of a line hang past the memo's edge, as Qt
    // lays them out, but a file still keeps each of them.
    auto fits = [&ui](std::string_view line, int characters) {
        if (characters > maxStoredLineLength)
            return false;
        while (!line.empty() && line.back() == ' ')
            line.remove_suffix(1);
        return ui.textWidth(std::string(line), BlockFont::arial) <= memoLineWidth;
    };
    BlockText out;
    std::size_t from = 0;
    // A text of more lines than a block holds is refused whole, so the
    // lines past the limit need not be found.
    while (out.lines.size() <= maxBlockLines) {
        std::size_t lastFit = from, lastBreak = from;
        int characters = 0;
        for (std::size_t k = from; k < typed.size();) {
            k = nextCharacter(typed, k);
            if (!fits(typed.substr(from, k - from), ++characters))
                break;
            lastFit = k;
            if (typed[k - 1] == ' ' && (k == typed.size() || typed[k] != ' '))
                lastBreak = k;
        }
        if (lastFit == typed.size()) {
            out.lines.emplace_back(typed.substr(from));
            out.wrapped.push_back(false);
            break;
        }
        std::size_t end = lastBreak > from ? lastBreak : lastFit;
        if (end == from) // not even one character fits: it goes alone
            end = nextCharacter(typed, from);
        out.lines.emplace_back(typed.substr(from, end - from));
        out.wrapped.push_back(true);
        from = end;
    }
    return out;
}

std::string stripTrailingSemicolons(std::string line)
{
    while (!line.empty() && line.back() == ';')
        line.pop_back();
    return line;
}

namespace {

std::string listed(std::string text, const std::vector<std::string> &characters)
{
    for (std::size_t i = 0; i < characters.size(); ++i)
        text += (i ? ", " : "") + characters[i];
    return text;
}

} // namespace

std::string unstorableMessage(const std::vector<std::string> &characters)
{
    return listed(unstorablePrefix, characters);
}

std::string controlMessage(const std::vector<std::string> &characters) { return listed(controlPrefix, characters); }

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
    if (const std::vector<std::string> bad = controlCharacters(all); !bad.empty()) {
        editor.ui.message(controlMessage(bad), MessageKind::information, Buttons::ok);
        return CommandResult::refused(Refusal::controlCharacters);
    }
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
