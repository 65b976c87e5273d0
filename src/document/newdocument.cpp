/*
 * Builds the blocks and the document an editor starts from. makeFirstBlock sets the flags shared
 * by diagram headings, makeStartBlock turns such a block into a START with text, size and place,
 * and FormCreate empties the editor and installs that START as the only block of its only diagram.
 * The chain node comes last, from the caller.
 */
#include "document/newdocument.h"

namespace tok {

// Integer division: a width of 801 gives 400 - 70 = 330, and a width under 140 gives a negative
// edge.
std::int64_t startBlockLeft(Editor &editor) { return editor.ui.clientWidth() / 2 - 70; }

std::unique_ptr<TBlok> makeFirstBlock(Editor &editor, oblici kind)
{
    std::unique_ptr<TBlok> first = editor.newBlock();
    TBlok &b = *first;
    b.oblik = kind;
    b.hasMenu = true;
    b.hy = 1;
    b.gde = -1;
    b.endp = false;
    b.draggable = true;
    b.chy = 0;
    b.cgde = -1;
    b.pomak = 0;
    b.editOnDoubleClick = true;
    b.selektovan = true;
    return first;
}

std::unique_ptr<TBlok> makeStartBlock(Editor &editor)
{
    std::unique_ptr<TBlok> start = makeFirstBlock(editor, oblici::krug);
    TBlok &b = *start;
    b.Left = startBlockLeft(editor);
    b.Top = 0;
    b.Width = 100;
    b.lines[0] = "START";
    b.brred = 1;
    b.prip = 0;
    updateBlockHeight(b);
    return start;
}

void FormCreate(Editor &editor)
{
    editor.diagrams.clear();
    editor.connectors.clear();
    editor.history.reset();
    // Must come before START's node is made below, or that node would be cleared with the old
    // ones.
    editor.nodes.clear();
    editor.diagrams.push_back(std::make_unique<BlockList>());

    std::unique_ptr<TBlok> start = makeStartBlock(editor);
    start->nest = editor.nodes.make(nullptr, 1, oblici::krug, false);
    editor.diagrams[0]->push_back(std::move(start));
    editor.setSelection(0, 0);
    editor.lastDiagramIndex = 0;
    editor.modified = false;
    editor.pending.reset();
    editor.clickX = 0;
    editor.clickY = 0;
    editor.caption = newDocumentCaption;
    editor.documentPath.clear();
    editor.ui.changed(Changes::document());
}

} // namespace tok
