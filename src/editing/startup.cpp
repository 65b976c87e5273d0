/*
 * Resets the editor to a fresh document with one diagram holding one selected heading block, and
 * records where the background was pressed. createSubDiagram later reads that recorded position to
 * place a new heading.
 */
#include "editing/startup.h"

#include "model/canvas.h"
#include "model/diagramstore.h"

namespace tok {

// A client width of 800 gives 400 - 70 = 330.
std::int64_t startBlockLeft(Editor &editor) { return editor.ui.clientWidth() / 2 - 70; }

void FormCreate(Editor &editor)
{
    editor.koja_lista = 0;
    editor.koje_mesto = 0;
    editor.diagrams.clear();
    editor.connectors.clear();
    editor.nodes.clear();
    editor.diagrams.push_back(std::make_unique<BlockList>());
    // A plain pointer into the list that diagrams owns, so it has to be set again whenever that
    // vector is cleared.
    editor.currentDiagram = editor.diagrams[0].get();

    auto start = std::make_unique<TBlok>();
    TBlok &b = *start;
    b.oblik = oblici::krug;
    b.Left = startBlockLeft(editor);
    b.Top = 0;
    b.Width = 100;
    b.nest = editor.nodes.make(nullptr, 1, oblici::krug, false);
    b.lines[0] = "START";
    b.brred = 1;
    updateBlockHeight(b);
    attachBlockMenu(b);
    b.hy = 1;
    b.gde = -1;
    b.prip = 0;
    b.endp = false;
    b.draggable = true;
    b.chy = 0;
    b.cgde = -1;
    b.pomak = 0;
    b.editOnDoubleClick = true;
    b.selektovan = true;
    editor.currentBlock = &b;
    editor.lastDiagramIndex = 0;
    // The move hands over ownership, not the block itself, so b and currentBlock still point at
    // it.
    editor.currentDiagram->push_back(std::move(start));
    editor.modified = false;
    editor.editingExisting = false;
    editor.textConfirmed = false;
    editor.pendingKind = oblici::prav;
    editor.clickX = 0;
    editor.clickY = 0;
    editor.caption = newDocumentCaption;
    editor.documentPath.clear();
    editor.ui.changed();
}

void FormMouseDown(Editor &editor, std::int64_t x, std::int64_t y)
{
    editor.clickX = x;
    editor.clickY = y;
}

} // namespace tok
