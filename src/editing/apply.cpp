#include "editing/apply.h"

#include "document/documentcommands.h"
#include "document/recovery.h"
#include "editing/commands.h"
#include "editing/history.h"
#include "editing/paste.h"
#include "editing/refusaltext.h"
#include "editing/texthandover.h"
#include "layout/moving.h"
#include "layout/placeblocks.h"
#include "model/blockfields.h"
#include "model/diagramstore.h"

#include <array>
#include <new>
#include <vector>

namespace tok {
namespace {

// What the file keeps of a block that a layout may change: a layout that
// moved nothing leaves the document unchanged.
constexpr bool isPlacement(const BlockField &f) { return f.stored() && f.moves(); }
constexpr auto placementFields = fieldsWhere<isPlacement>();
using Placement = std::array<std::int64_t, placementFields.size()>;

Placement placementOf(const TBlok &b)
{
    Placement p;
    forEachField<placementFields>([&](auto f) { p[f.index] = f.get(b); });
    return p;
}

std::vector<Placement> placements(const Editor &editor)
{
    std::vector<Placement> out;
    out.reserve(static_cast<std::size_t>(editor.blockCount()));
    for (const auto &list : editor.diagrams)
        for (const auto &b : *list)
            out.push_back(placementOf(*b));
    return out;
}

// The blocks stand where `before` has them, compared as they are walked.
bool placedAsBefore(const Editor &editor, const std::vector<Placement> &before)
{
    std::size_t k = 0;
    for (const auto &list : editor.diagrams)
        for (const auto &b : *list)
            if (k >= before.size() || !(placementOf(*b) == before[k++]))
                return false;
    return k == before.size();
}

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
    CommandResult operator()(const command::ConfirmText &c) const { return OKClick(editor, c.lines, c.wrapped); }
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
            return CommandResult::refused(Refusal::noSuchEntry);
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
        const std::vector<Placement> before = placements(editor);
        Sredi1Click(editor);
        if (!placedAsBefore(editor, before))
            editor.modified = true;
        return {Changes::document(), Refusal::none};
    }

    CommandResult operator()(const command::NewDocument &) const { return Novi1Click(editor); }
    CommandResult operator()(const command::OpenDocument &) const { return Otvori1Click(editor); }
    CommandResult operator()(const command::Save &) const { return Snimi1Click(editor); }
    CommandResult operator()(const command::SaveAs &) const { return Snimikao1Click(editor); }
    CommandResult operator()(const command::Exit &) const { return Izlaz1Click(editor); }
    CommandResult operator()(const command::Close &) const { return FormClose(editor); }
    CommandResult operator()(const command::OpenFile &c) const { return openNamedFile(editor, c.path); }
    CommandResult operator()(const command::OpenCopy &c) const { return openCopy(editor, c.bytes, c.name); }
    CommandResult operator()(const command::Recover &) const { return recoverDocument(editor); }
    CommandResult operator()(const command::Undo &) const { return historyFor(editor).undo(editor); }
    CommandResult operator()(const command::Redo &) const { return historyFor(editor).redo(editor); }
    CommandResult operator()(const command::Cut &) const { return cutSelected(editor); }
    CommandResult operator()(const command::Paste &) const { return pasteClipboard(editor); }
};

bool walksTheHistory(const Command &command)
{
    return std::holds_alternative<command::Undo>(command) || std::holds_alternative<command::Redo>(command);
}

// The "Datoteke" commands keep `modified` themselves: they save, or replace
// the document by one that is in a file or new.
bool isDocumentCommand(const Command &command)
{
    return std::holds_alternative<command::NewDocument>(command)
        || std::holds_alternative<command::OpenDocument>(command)
        || std::holds_alternative<command::Save>(command) || std::holds_alternative<command::SaveAs>(command)
        || std::holds_alternative<command::Exit>(command) || std::holds_alternative<command::Close>(command)
        || std::holds_alternative<command::Recover>(command) || std::holds_alternative<command::OpenFile>(command)
        || std::holds_alternative<command::OpenCopy>(command);
}

// Every other command that made, moved or removed blocks, or changed their
// text, changed what a save writes. "Obnovi" sets it itself, only when the
// layout moved something; a delete command sets it even when it removed
// nothing; undo and redo set it to whether the document is then the one last
// saved.
void markUnsavedChanges(Editor &editor, const Command &command, const CommandResult &result)
{
    if (result.changed.blocks() && !isDocumentCommand(command) && !walksTheHistory(command)
        && !std::holds_alternative<command::Relayout>(command))
        editor.modified = true;
}

inline constexpr const char *outOfMemoryMessage = "Nema dovoljno memorije: komanda nije izvrsena.";

// After memory ran out in the middle of an edit: a gap opened for a block
// that was never made goes again, so that every list holds only blocks.
void closeEmptyGaps(Editor &editor)
{
    for (auto &list : editor.diagrams)
        for (std::int64_t i = count(*list) - 1; i >= 0; --i)
            if (!(*list)[static_cast<std::size_t>(i)])
                closeGap(*list, i);
    // The command stopped wherever it was: the selection names the block
    // that now stands at its place.
    editor.setSelection(editor.koja_lista, editor.koje_mesto);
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
    CommandResult result;
    try {
        if (recorded)
            historyFor(editor).begin(editor, commandName(editor, command).name);
        result = std::visit(Handler{editor}, command);
    } catch (const std::bad_alloc &) {
        // Files are read aside and written from bytes made first, so a
        // document command that runs out leaves the document as it was. What
        // an edit left half done the history does not know: it goes, and
        // its memory with it.
        closeEmptyGaps(editor);
        if (!isDocumentCommand(command))
            editor.history.reset();
        editor.ui.message(outOfMemoryMessage, MessageKind::critical, Buttons::ok);
        return CommandResult::refused(Refusal::outOfMemory);
    }
    markUnsavedChanges(editor, command, result);
    // A new or opened document comes with no history yet.
    if (History *history = historyOf(editor); recorded && history) {
        try {
            history->end(editor, result);
        } catch (const std::bad_alloc &) {
            // The command stands; only what undo would need is lost.
            editor.history.reset();
        }
    }
    if (result.changed.any())
        editor.ui.changed(result.changed);
    return result;
}

} // namespace tok
