#include "editing/apply.h"

#include "document/documentcommands.h"
#include "editing/commands.h"
#include "editing/history.h"
#include "editing/paste.h"
#include "editing/stepname.h"
#include "editing/subdiagram.h"
#include "editing/texthandover.h"
#include "layout/moving.h"
#include "layout/placeblocks.h"
#include "model/diagramstore.h"

namespace tok {
namespace {

CommandResult select(Editor &editor, TBlok &block)
{
    const bool already = block.selektovan && editor.selectedBlock() == &block;
    selectBlock(editor, &block);
    return already ? CommandResult{} : CommandResult{Changes::selection(), Refusal::none};
}

struct Handler {
    Editor &editor;

    CommandResult operator()(const command::Select &c) const
    {
        TBlok *b = editor.block(c.block);
        return b ? select(editor, *b) : CommandResult::refused(Refusal::staleBlock);
    }

    CommandResult operator()(const command::EditText &c) const
    {
        TBlok *b = editor.block(c.block);
        if (!b)
            return CommandResult::refused(Refusal::staleBlock);
        CommandResult r = select(editor, *b);
        if (b->editOnDoubleClick)
            editBlockText(editor, *b);
        return r;
    }

    CommandResult operator()(const command::MenuChoice &c) const
    {
        return chooseMenuEntry(editor, c.entry, c.block);
    }

    CommandResult operator()(const command::KeyDown &c) const { return FormKeyDown(editor, c.key, c.shift); }
    CommandResult operator()(const command::ConfirmText &c) const { return OKClick(editor, c.lines); }
    CommandResult operator()(const command::CancelText &) const { return OtkaziClick(editor); }

    CommandResult operator()(const command::BackgroundPress &c) const
    {
        editor.clickX = c.x;
        editor.clickY = c.y;
        editor.unusedBackgroundPress = true;
        return {};
    }

    CommandResult operator()(const command::NewHeading &c) const
    {
        if (c.kind != oblici::popr && c.kind != oblici::pofu)
            return CommandResult::refused(Refusal::entryDisabled);
        return newHeading(editor, c.kind);
    }

    CommandResult operator()(const command::Drop &c) const
    {
        TBlok *b = editor.block(c.block);
        if (!b)
            return CommandResult::refused(Refusal::staleBlock);
        if (!FormDragOver(b))
            return CommandResult::refused(Refusal::notDraggable);
        const std::int64_t d = editor.find(c.block).diagram;
        FormDragDrop(editor, *b, c.x, c.y);
        return {Changes::inDiagram(d), Refusal::none};
    }

    CommandResult operator()(const command::Relayout &) const
    {
        Sredi1Click(editor);
        return {Changes::document(), Refusal::none};
    }

    CommandResult operator()(const command::NewDocument &) const { return Novi1Click(editor); }
    CommandResult operator()(const command::OpenDocument &) const { return Otvori1Click(editor); }
    CommandResult operator()(const command::Save &) const { return Snimi1Click(editor); }
    CommandResult operator()(const command::SaveAs &) const { return Snimikao1Click(editor); }
    CommandResult operator()(const command::Exit &) const { return Izlaz1Click(editor); }
    CommandResult operator()(const command::Close &) const { return FormClose(editor); }

    CommandResult operator()(const command::Undo &) const { return historyFor(editor).undo(editor); }
    CommandResult operator()(const command::Redo &) const { return historyFor(editor).redo(editor); }
    CommandResult operator()(const command::Cut &) const { return cutSelected(editor); }
    CommandResult operator()(const command::Paste &) const { return pasteClipboard(editor); }
};

bool walksTheHistory(const Command &command)
{
    return std::holds_alternative<command::Undo>(command) || std::holds_alternative<command::Redo>(command);
}

bool answersTheDialog(const Command &command)
{
    return std::holds_alternative<command::ConfirmText>(command)
        || std::holds_alternative<command::CancelText>(command);
}

} // namespace

CommandResult apply(Editor &editor, const Command &command)
{
    if (editor.pending && !answersTheDialog(command))
        return CommandResult::refused(Refusal::textPending);
    const bool recorded = !walksTheHistory(command);
    if (recorded)
        historyFor(editor).begin(editor, stepName(command));
    const CommandResult result = std::visit(Handler{editor}, command);
    // A new or opened document comes with no history yet.
    if (History *history = historyOf(editor); recorded && history)
        history->end(editor, result);
    if (result.changed.any())
        editor.ui.changed(result.changed);
    return result;
}

} // namespace tok
