#include "documentcommands.h"

#include "cp1250.h"
#include "diagramfile.h"
#include "model/canvas.h"

#include <memory>
#include <optional>
#include <string_view>

namespace tok {

namespace {

// Shows a failed read or write; the command that called it stops.
void showFileError(Editor &editor, const FileResult &result, const std::string &path)
{
    editor.ui.message(fileErrorText(result, path), MessageKind::information, Buttons::ok);
}

bool save(Editor &editor, const std::string &path)
{
    const FileResult result = writeDiagramFile(editor, path);
    editor.ui.changed();
    if (!result.ok()) {
        showFileError(editor, result, path);
        return false;
    }
    editor.modified = false;
    if (result.cutLines > 0)
        editor.ui.message(cutLinesText(result.cutLines), MessageKind::information, Buttons::ok);
    return true;
}

// The change prompt of Novi, Otvori and Izlaz: whether the command goes on.
// A Yes whose save does not happen stops it, so that the work stays open.
bool settleChanges(Editor &editor)
{
    if (!editor.modified)
        return true;
    switch (editor.ui.message(savePromptMessage, MessageKind::confirmation, Buttons::yesNoCancel)) {
    case Answer::yes: return Snimi1Click(editor);
    case Answer::no: return true;
    default: return false;
    }
}

// A START as start-up makes it, for a main program whose first block is not
// one (only in a file no editor writes).
std::unique_ptr<TBlok> freshStart()
{
    auto b = std::make_unique<TBlok>();
    b->oblik = oblici::krug;
    b->Width = 100;
    b->lines[0] = "START";
    b->brred = 1;
    b->hy = 1;
    b->gde = -1;
    b->cgde = -1;
    b->draggable = true;
    b->hasMenu = true;
    b->editOnDoubleClick = true;
    updateBlockHeight(*b);
    return b;
}

} // namespace

std::string documentNameOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string_view file =
        slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    std::string name(withoutLastCharacters(file, 4));
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

bool Snimikao1Click(Editor &editor)
{
    const std::optional<std::string> path = editor.ui.askSavePath();
    if (!path)
        return false;
    editor.caption = captionPrefix + documentNameOf(*path);
    editor.documentPath = *path;
    return save(editor, *path);
}

bool Snimi1Click(Editor &editor)
{
    if (editor.caption == newDocumentCaption)
        return Snimikao1Click(editor);
    // The exact path last chosen; the name in the caption may differ from it
    // in the case of its first letter.
    const std::string path =
        editor.documentPath.empty() ? editor.documentName() + ".tkv" : editor.documentPath;
    return save(editor, path);
}

void Otvori1Click(Editor &editor)
{
    if (!settleChanges(editor))
        return;
    const std::optional<std::string> path = editor.ui.askOpenPath();
    if (path) {
        const FileResult result = readDiagramFile(editor, *path);
        if (!result.ok()) {
            // The open document stays, with its name and its changes.
            showFileError(editor, result, *path);
            return;
        }
        editor.caption = captionPrefix + documentNameOf(*path);
        editor.documentPath = *path;
    }
    editor.modified = false;
    editor.ui.changed();
}

void Novi1Click(Editor &editor)
{
    if (!settleChanges(editor))
        return;
    editor.connectors.clear();
    if (editor.diagrams.empty())
        editor.diagrams.push_back(std::make_unique<BlockList>());
    editor.diagrams.resize(1);
    BlockList &main = *editor.diagrams[0];
    if (main.empty() || !main[0] || main[0]->oblik != oblici::krug) {
        main.clear();
        main.push_back(freshStart());
    }
    main.resize(1);
    editor.nodes.clear();

    TBlok &start = *main[0];
    start.nest = editor.nodes.make(nullptr, 1, oblici::krug, false);
    // The start-up place: half the client width, halved toward zero, less 70.
    start.Left = editor.ui.clientWidth() / 2 - 70;
    start.Top = 0;
    start.selektovan = true;
    start.endp = false;
    start.prip = 0;
    editor.koja_lista = 0;
    editor.koje_mesto = 0;
    editor.currentDiagram = &main;
    editor.currentBlock = &start;

    editor.caption = newDocumentCaption;
    editor.documentPath.clear();
    editor.modified = false;
    editor.lastDiagramIndex = 0;
    editor.ui.changed();
}

void Izlaz1Click(Editor &editor)
{
    if (settleChanges(editor))
        editor.ui.quit();
}

bool FormClose(Editor &editor)
{
    if (!editor.modified)
        return true;
    if (editor.ui.message(savePromptMessage, MessageKind::confirmation, Buttons::yesNo) == Answer::yes)
        return Snimi1Click(editor);
    return true;
}

} // namespace tok
