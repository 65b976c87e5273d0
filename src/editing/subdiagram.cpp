#include "editing/subdiagram.h"

#include "model/canvas.h"
#include "model/diagramstore.h"
#include "editing/texthandover.h"

#include <algorithm>

namespace tok {

void P1Click(Editor &editor)
{
    selectBlock(editor, nullptr);
    askForText(editor, oblici::popr);
}

void Funkcija1Click(Editor &editor)
{
    selectBlock(editor, nullptr);
    askForText(editor, oblici::pofu);
}

void createSubDiagram(Editor &editor)
{
    auto heading = std::make_unique<TBlok>();
    TBlok &b = *heading;
    editor.currentBlock = &b;
    b.editOnDoubleClick = true;
    b.oblik = editor.pendingKind;
    b.Left = editor.clickX;
    b.Top = editor.clickY;
    b.nest = editor.nodes.make(nullptr, 1, editor.pendingKind, false);
    const auto n = std::min<std::size_t>(editor.memo.size(), 6);
    b.brred = static_cast<std::int64_t>(n);
    std::int64_t widest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        b.lines[i] = editor.memo[i];
        widest = std::max<std::int64_t>(widest, editor.ui.textWidth(b.lines[i], b.font));
    }
    b.Width = blockWidthFor(widest);
    editor.memo.clear();
    updateBlockHeight(b);
    attachBlockMenu(b);
    b.hy = 1;
    b.gde = -1;
    b.endp = false;
    b.draggable = true;
    b.chy = 0;
    b.cgde = -1;
    b.pomak = 0;
    b.selektovan = true;

    editor.diagrams.push_back(std::make_unique<BlockList>());
    editor.lastDiagramIndex = static_cast<std::int64_t>(editor.diagrams.size()) - 1;
    editor.currentDiagram = editor.diagrams.back().get();
    b.prip = editor.lastDiagramIndex;
    editor.currentDiagram->push_back(std::move(heading));
    editor.koja_lista = editor.lastDiagramIndex;
    editor.koje_mesto = 0;
    editor.ui.changed();
}

} // namespace tok
