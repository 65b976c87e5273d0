#include "documentcommands.h"

#include "document/cp1250.h"
#include "document/diagramfile.h"
#include "document/newdocument.h"
#include "document/recovery.h"

#include <memory>
#include <optional>
#include <string_view>

namespace tok {

namespace {

// A file the program refuses is a warning; a call of the system that
// failed, an error.
MessageKind kindOf(const FileResult &result)
{
    const bool refused = result.status == FileStatus::refused
        || result.written.failure == WriteFailure::notRegular || result.written.failure == WriteFailure::readOnly;
    return refused ? MessageKind::warning : MessageKind::critical;
}

// Shows a failed read or write; the command that called it stops.
void showFileError(Editor &editor, const FileResult &result, const std::string &path)
{
    editor.ui.message(fileErrorText(result, path), kindOf(result), Buttons::ok);
}

// The document has no unsaved changes any more: saved, replaced by a file
// or a new one, or left on purpose. Its recovery copy goes with them.
void noUnsavedChanges(Editor &editor)
{
    editor.modified = false;
    removeRecoveryCopy(editor);
}

CommandResult saved(Changes changes = {})
{
    changes.caption = true; // `modified` is part of what the caption stands for
    return {changes, Refusal::none};
}

CommandResult save(Editor &editor, const std::string &path, Changes changes = {})
{
    const FileResult result = writeDiagramFile(editor, path);
    if (!result.ok()) {
        showFileError(editor, result, path);
        return {changes, Refusal::fileFailed};
    }
    noUnsavedChanges(editor);
    if (result.cutLines > 0)
        editor.ui.message(cutLinesText(result.cutLines), MessageKind::information, Buttons::ok);
    return saved(changes);
}


// The "Da"/"Ne" choice belongs to the document being built: a new or opened
// one starts with "Da", as the program does.
void resetBranchChoice(Editor &editor) { editor.daChecked = true; }

// "Otvori" once its file is named: the document is replaced only when the
// whole file reads; `prompt` is what the change prompt already changed.
CommandResult openChosen(Editor &editor, CommandResult prompt, const std::string &path)
{
    const FileResult result = readDiagramFile(editor, path);
    if (!result.ok()) {
        // The open document stays, with its name and its changes.
        showFileError(editor, result, path);
        prompt.refusal = Refusal::fileFailed;
        return prompt;
    }
    editor.caption = captionPrefix + documentNameOf(path);
    editor.documentPath = path;
    noUnsavedChanges(editor);
    resetBranchChoice(editor);
    if (result.cleanedLines > 0)
        editor.ui.message(cleanedLinesText(result.cleanedLines), MessageKind::information, Buttons::ok);
    return saved(Changes::document());
}

} // namespace

std::string documentNameOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string_view file =
        slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    // The extension goes with its dot; a name without one stays whole, so
    // that it still names its ".pas" file and its program.
    const std::size_t dot = file.find_last_of('.');
    std::string name(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// A Yes whose save does not happen stops the command, so that the work stays open.
CommandResult settleChanges(Editor &editor)
{
    if (!editor.modified)
        return {};
    switch (editor.ui.message(savePromptMessage, MessageKind::confirmation, Buttons::yesNoCancel)) {
    case Answer::yes: return Snimi1Click(editor);
    case Answer::no: return {};
    default: return CommandResult::refused(Refusal::cancelled);
    }
}

CommandResult Snimikao1Click(Editor &editor)
{
    const std::optional<std::string> path = editor.ui.askSavePath();
    if (!path)
        return CommandResult::refused(Refusal::cancelled);
    // A failed save keeps the old name, path and folder: the next "Snimi"
    // and "Snimi PAS" go where they went before.
    CommandResult result = save(editor, *path);
    if (!result.done())
        return result;
    editor.caption = captionPrefix + documentNameOf(*path);
    editor.documentPath = *path;
    editor.ui.enterFolderOf(*path);
    return result;
}

CommandResult Snimi1Click(Editor &editor)
{
    // A document that was never in a file (a new one, an imported program)
    // is saved where the user says: a file of its name may already be
    // another document.
    if (editor.caption == newDocumentCaption || editor.documentPath.empty())
        return Snimikao1Click(editor);
    // The exact path last chosen; the name in the caption may differ from it
    // in the case of its first letter.
    return save(editor, editor.documentPath);
}

CommandResult Otvori1Click(Editor &editor)
{
    CommandResult prompt = settleChanges(editor);
    if (!prompt.done())
        return prompt;
    const std::optional<std::string> path = editor.ui.askOpenPath();
    if (path)
        editor.ui.enterFolderOf(*path);
    if (!path) {
        // The document stays, but counts as unchanged from now on.
        noUnsavedChanges(editor);
        prompt.refusal = Refusal::cancelled;
        prompt.changed.caption = true;
        return prompt;
    }
    return openChosen(editor, prompt, *path);
}

CommandResult openNamedFile(Editor &editor, const std::string &path)
{
    const CommandResult prompt = settleChanges(editor);
    if (!prompt.done())
        return prompt;
    CommandResult opened = openChosen(editor, prompt, path);
    // As after the dialog, where "Snimi PAS" and printing write; a file that
    // did not open leaves the directory where it was.
    if (opened.done())
        editor.ui.enterFolderOf(path);
    return opened;
}

CommandResult openCopy(Editor &editor, const std::vector<std::uint8_t> &bytes, const std::string &name)
{
    CommandResult prompt = settleChanges(editor);
    if (!prompt.done())
        return prompt;
    if (bytes.empty()) {
        // The prompt is behind us: "Novi" must not ask again.
        editor.modified = false;
        prompt = Novi1Click(editor);
    } else {
        const FileResult result = readDiagramBytes(editor, bytes);
        if (!result.ok()) {
            showFileError(editor, result, name);
            prompt.refusal = Refusal::fileFailed;
            return prompt;
        }
        editor.documentPath.clear();
        noUnsavedChanges(editor);
        resetBranchChoice(editor);
        prompt = saved(Changes::document());
    }
    if (prompt.done())
        editor.caption = captionPrefix + name;
    return prompt;
}

CommandResult Novi1Click(Editor &editor)
{
    const CommandResult prompt = settleChanges(editor);
    if (!prompt.done())
        return prompt;
    editor.connectors.clear();
    if (editor.diagrams.empty())
        editor.diagrams.push_back(std::make_unique<BlockList>());
    editor.diagrams.resize(1);
    BlockList &main = *editor.diagrams[0];
    // A main program whose first block is no START comes only from a file
    // no editor writes.
    if (main.empty() || !main[0] || main[0]->oblik != oblici::krug) {
        main.clear();
        main.push_back(makeStartBlock(editor));
    }
    main.resize(1);
    editor.history.reset();
    editor.nodes.clear();

    TBlok &start = *main[0];
    start.nest = editor.nodes.make(nullptr, 1, oblici::krug, false);
    // The start-up place: half the client width, halved toward zero, less 70.
    start.Left = editor.ui.clientWidth() / 2 - 70;
    start.Top = 0;
    updateBlockHeight(start);
    start.selektovan = true;
    start.endp = false;
    start.prip = 0;
    editor.setSelection(0, 0);

    editor.caption = newDocumentCaption;
    editor.documentPath.clear();
    noUnsavedChanges(editor);
    editor.lastDiagramIndex = 0;
    resetBranchChoice(editor);
    return saved(Changes::document());
}

CommandResult Izlaz1Click(Editor &editor)
{
    const CommandResult prompt = settleChanges(editor);
    if (prompt.done()) {
        removeRecoveryCopy(editor); // a clean exit: what was not saved, the user let go
        editor.ui.quit();
    }
    return prompt;
}

CommandResult FormClose(Editor &editor)
{
    CommandResult result;
    if (editor.modified
        && editor.ui.message(savePromptMessage, MessageKind::confirmation, Buttons::yesNo) == Answer::yes)
        result = Snimi1Click(editor);
    if (result.done())
        removeRecoveryCopy(editor);
    return result;
}

} // namespace tok
