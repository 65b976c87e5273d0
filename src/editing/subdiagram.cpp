#include "editing/subdiagram.h"

#include "editing/texthandover.h"
#include "model/diagramstore.h"

#include <algorithm>

namespace tok {

CommandResult newHeading(Editor &editor, oblici kind)
{
    selectBlock(editor, nullptr);
    askForText(editor, kind);
    return {Changes::selection(), Refusal::none};
}

CommandResult createSubDiagram(Editor &editor, oblici kind, const std::vector<std::string> &lines)
{
    std::unique_ptr<TBlok> heading = editor.newBlock();
    TBlok &b = *heading;
    editor.currentBlock = &b;
    b.editOnDoubleClick = true;
    b.oblik = kind;
    b.Left = editor.clickX;
    b.Top = editor.clickY;
    b.nest = editor.nodes.make(nullptr, 1, kind, false);
    const auto n = std::min<std::size_t>(lines.size(), 6);
    b.brred = static_cast<std::int64_t>(n);
    std::int64_t widest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        b.lines[i] = lines[i];
        widest = std::max<std::int64_t>(widest, editor.ui.textWidth(b.lines[i], b.font));
    }
    b.Width = blockWidthFor(widest);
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
    return {Changes::document(), Refusal::none};
}

} // namespace tok
