#include "editing/paste.h"

#include "editing/clipboard.h"
#include "editing/commands.h"
#include "editing/deletion.h"
#include "editing/history.h"
#include "editing/texthandover.h"
#include "model/controlcharacters.h"
#include "model/diagramstore.h"

#include <algorithm>

namespace tok {
namespace {

// The block menu entry that inserts a block of `kind`, and the one that
// closes the structure it heads.
MenuCommand insertingEntry(oblici kind) { return commandMaking(kind).value_or(MenuCommand::prvi); }
MenuCommand closingEntry(oblici kind) { return commandMaking(endKindOf(kind)).value_or(MenuCommand::wkr); }

// Runs the block menu entries a fragment needs, each on the block the one
// before left selected, as a user would choose them.
class Replay {
public:
    explicit Replay(Editor &editor) : editor_(editor), mark_(editor.daChecked) { editor.textSupplied = true; }
    ~Replay()
    {
        editor_.textSupplied = false;
        editor_.daChecked = mark_;
    }

    Refusal refusal = Refusal::none;

    // The pieces after the block `anchor`, the first into the branch
    // `branch` when the anchor is a condition; the block the last one ends
    // with, or 0 when an entry was refused.
    BlockId sequence(BlockId anchor, const std::vector<Piece> &pieces, std::optional<bool> branch = {})
    {
        for (const Piece &p : pieces) {
            anchor = piece(anchor, p, branch);
            branch.reset();
            if (!anchor)
                return 0;
        }
        return anchor;
    }

    BlockId piece(BlockId anchor, const Piece &p, std::optional<bool> branch)
    {
        const BlockId head = entry(anchor, insertingEntry(p.kind), p.lines, p.wrapped, branch);
        if (!head)
            return 0;
        BlockId last = head;
        switch (p.kind) {
        case oblici::uslov:
            last = sequence(head, p.inside, true);
            if (last && !p.noBranch.empty())
                last = sequence(head, p.noBranch, false);
            break;
        case oblici::cuslov:
            for (const Piece &b : p.inside) {
                const BlockId branchHead = entry(head, MenuCommand::nbl, b.lines, b.wrapped, {});
                last = branchHead ? sequence(branchHead, b.inside) : 0;
                if (!last)
                    return 0;
            }
            break;
        default:
            last = sequence(head, p.inside);
            break;
        }
        if (last && p.closed)
            last = entry(last, closingEntry(p.kind), p.endLines, p.endWrapped, {});
        return last;
    }

    // A new procedure or function with `heading`, its block left selected.
    BlockId heading(const Piece &heading)
    {
        newHeading(editor_, heading.kind);
        return answer(OKClick(editor_, heading.lines, heading.wrapped));
    }

private:
    BlockId entry(BlockId on, MenuCommand c, const std::vector<std::string> &lines, const std::vector<bool> &wrapped,
                  std::optional<bool> branch)
    {
        TBlok *b = editor_.block(on);
        if (!b) {
            refusal = Refusal::staleBlock;
            return 0;
        }
        selectBlock(editor_, b);
        if (branch)
            editor_.daChecked = *branch;
        CommandResult r = chooseMenuEntry(editor_, c, on);
        if (r.done() && editor_.pending)
            r = OKClick(editor_, lines, wrapped);
        return answer(r);
    }

    BlockId answer(const CommandResult &r)
    {
        if (editor_.pending)
            OtkaziClick(editor_);
        if (!r.done()) {
            refusal = r.refusal;
            return 0;
        }
        const TBlok *selected = editor_.selectedBlock();
        return selected ? selected->serial : 0;
    }

    Editor &editor_;
    bool mark_;
};

// Beside the last diagram: right of its widest block, level with its first.
void placeBesideLastDiagram(Editor &editor)
{
    const BlockList &last = *editor.diagrams.back();
    std::int64_t right = 0;
    for (const auto &b : last)
        right = std::max(right, b->right());
    editor.clickX = right + 50;
    editor.clickY = last.empty() ? 0 : last.front()->Top;
}

} // namespace

CommandResult pasteClipboard(Editor &editor)
{
    const std::optional<std::vector<std::uint8_t>> bytes = editor.ui.clipboardBlocks();
    if (!bytes)
        return CommandResult::refused(Refusal::nothingToPaste);
    const auto records = clipboardRecords(*bytes);
    bool tooDeep = false;
    const std::optional<Fragment> fragment =
        records ? parseFragment(records->first, records->second, &tooDeep) : std::nullopt;
    if (tooDeep) {
        editor.ui.message(tooDeepClipboardMessage(), MessageKind::information, Buttons::ok);
        return CommandResult::refused(Refusal::clipboardTooDeep);
    }
    if (!fragment) {
        editor.ui.message(damagedClipboardMessage, MessageKind::information, Buttons::ok);
        return CommandResult::refused(Refusal::damagedClipboard);
    }
    // Said before anything is made, as OK would say it of the first such block.
    std::string text;
    for (const BlockRecord &r : records->first)
        for (const std::string &line : r.lines)
            text += line;
    if (const std::vector<std::string> bad = controlCharacters(text); !bad.empty()) {
        editor.ui.message(controlMessage(bad), MessageKind::information, Buttons::ok);
        return CommandResult::refused(Refusal::controlCharacters);
    }
    const bool modified = editor.modified;
    const bool press = editor.unusedBackgroundPress;
    Replay replay(editor);
    BlockId last = 0;
    if (fragment->heading) {
        if (!editor.unusedBackgroundPress)
            placeBesideLastDiagram(editor);
        editor.unusedBackgroundPress = false;
        last = replay.heading(*fragment->heading);
        if (last)
            last = replay.sequence(last, fragment->pieces);
    } else {
        const TBlok *selected = editor.selectedBlock();
        if (!selected)
            return CommandResult::refused(Refusal::noSelection);
        last = replay.sequence(selected->serial, fragment->pieces);
    }
    if (!last) {
        // Even a refusal of the first entry may have moved the selection (a
        // new heading takes it from the selected block): all goes back.
        historyFor(editor).revert(editor);
        editor.modified = modified;
        editor.unusedBackgroundPress = press;
        return CommandResult::refused(replay.refusal);
    }
    return {Changes::document(), Refusal::none};
}

PasteStart pasteStart(const std::vector<std::uint8_t> &bytes)
{
    const std::optional<Fragment> fragment = decodeClipboard(bytes);
    if (!fragment || fragment->heading || fragment->pieces.empty())
        return {};
    return {insertingEntry(fragment->pieces.front().kind)};
}

Refusal pasteRefusal(Editor &editor, const PasteStart &start)
{
    if (!start.first)
        return Refusal::none;
    const TBlok *b = editor.selectedBlock();
    if (!b)
        return Refusal::noSelection;
    if (!b->hasMenu)
        return Refusal::endBlock;
    return entryRefusal(*b, *start.first);
}

Refusal cutRefusal(Editor &editor)
{
    const TBlok *b = editor.selectedBlock();
    if (!b)
        return Refusal::noSelection;
    if (!b->hasMenu)
        return Refusal::endBlock;
    if (const Refusal why = entryRefusal(*b, MenuCommand::brisi); why != Refusal::none)
        return why;
    return copiedRange(editor) ? Refusal::none : Refusal::nothingToCopy;
}

CommandResult cutSelected(Editor &editor)
{
    if (const Refusal why = cutRefusal(editor); why != Refusal::none)
        return CommandResult::refused(why);
    // Taken before the deletion, put on the clipboard only once it is done:
    // a cut answered "Cancel", or refused, leaves the clipboard as it was.
    const std::vector<std::uint8_t> bytes = encodeClipboard(editor, *copiedRange(editor));
    const CommandResult r = deleteSelected(editor);
    if (r.done())
        editor.ui.setClipboardBlocks(bytes);
    return r;
}

} // namespace tok
