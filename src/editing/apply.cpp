#include "editing/apply.h"

#include "document/documentcommands.h"
#include "document/recovery.h"
#include "editing/commands.h"
#include "editing/subdiagram.h"
#include "editing/texthandover.h"
#include "layout/moving.h"
#include "layout/placeblocks.h"
#include "model/diagramstore.h"

#include <new>
#include <vector>

namespace tok {
namespace {

// What the file keeps of a block that a layout may change: a layout that
// moved nothing leaves the document unchanged.
struct Placement {
    std::int64_t Left, Top, Width, Height, hy, gde, cgde, chy, pomak, pos;
    bool yesBranch, endp;
    bool operator==(const Placement &) const = default;
};

std::vector<Placement> placements(const Editor &editor)
{
    std::vector<Placement> out;
    out.reserve(static_cast<std::size_t>(editor.blockCount()));
    for (const auto &list : editor.diagrams)
        for (const auto &b : *list)
            out.push_back({b->Left, b->Top, b->Width, b->Height, b->hy, b->gde, b->cgde, b->chy, b->pomak,
                           b->nest ? b->nest->pos : 0, b->nest && b->nest->yesBranch, b->endp});
    return out;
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
        TBlok *b = editor.selectedBlock();
        if (!b)
            return CommandResult::refused(Refusal::noSelection);
        // The menu was opened on another block than the one now selected.
        if (b->serial != c.block)
            return CommandResult::refused(Refusal::staleBlock);
        // END has no block menu.
        if (!b->hasMenu)
            return CommandResult::refused(Refusal::endBlock);
        if (const Refusal why = entryRefusal(*b, c.entry); why != Refusal::none)
            return CommandResult::refused(why);
        return runMenuCommand(editor, c.entry);
    }

    CommandResult operator()(const command::KeyDown &c) const { return FormKeyDown(editor, c.key, c.shift); }
    CommandResult operator()(const command::ConfirmText &c) const { return OKClick(editor, c.lines, c.wrapped); }
    CommandResult operator()(const command::CancelText &) const { return OtkaziClick(editor); }

    CommandResult operator()(const command::BackgroundPress &c) const
    {
        editor.clickX = c.x;
        editor.clickY = c.y;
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
        if (placements(editor) != before)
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
    CommandResult operator()(const command::Recover &) const { return recoverDocument(editor); }
};

// The "Datoteke" commands keep `modified` themselves: they save, or replace
// the document by one that is in a file or new.
bool isDocumentCommand(const Command &command)
{
    return std::holds_alternative<command::NewDocument>(command)
        || std::holds_alternative<command::OpenDocument>(command)
        || std::holds_alternative<command::Save>(command) || std::holds_alternative<command::SaveAs>(command)
        || std::holds_alternative<command::Exit>(command) || std::holds_alternative<command::Close>(command)
        || std::holds_alternative<command::Recover>(command) || std::holds_alternative<command::OpenFile>(command);
}

// Every other command that made, moved or removed blocks, or changed their
// text, changed what a save writes. "Obnovi" sets it itself, only when the
// layout moved something; a delete command sets it even when it removed
// nothing.
void markUnsavedChanges(Editor &editor, const Command &command, const CommandResult &result)
{
    if (result.changed.blocks() && !isDocumentCommand(command)
        && !std::holds_alternative<command::Relayout>(command))
        editor.modified = true;
}

inline constexpr const char *outOfMemoryMessage = "Nema dovoljno memorije: komanda nije izvrsena.";

// After memory ran out in the middle of an edit: a gap opened for a block
// that was never made goes again, so that every list holds only blocks.
void closeEmptyGaps(Editor &editor)
{
    for (auto &list : editor.diagrams) {
        editor.currentDiagram = list.get();
        for (std::int64_t i = count(*list) - 1; i >= 0; --i)
            if (!(*list)[static_cast<std::size_t>(i)])
                closeGap(editor, i);
    }
    editor.currentDiagram = editor.selectedDiagram();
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
    CommandResult result;
    try {
        result = std::visit(Handler{editor}, command);
    } catch (const std::bad_alloc &) {
        // Files are read aside and written from bytes made first, so a
        // document command that runs out leaves the document as it was.
        closeEmptyGaps(editor);
        editor.ui.message(outOfMemoryMessage, MessageKind::critical, Buttons::ok);
        return CommandResult::refused(Refusal::outOfMemory);
    }
    markUnsavedChanges(editor, command, result);
    if (result.changed.any())
        editor.ui.changed(result.changed);
    return result;
}

} // namespace tok
