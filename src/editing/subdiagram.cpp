/*
 * Builds a heading block at the last background press, puts it in a new diagram at the end of the
 * list and selects it.
 */
#include "editing/subdiagram.h"

#include "document/newdocument.h"
#include "model/blocktext.h"

namespace tok {

CommandResult createSubDiagram(Editor &editor, oblici kind, const BlockText &text)
{
    std::unique_ptr<TBlok> heading = makeFirstBlock(editor, kind);
    TBlok &b = *heading;
    b.Left = editor.clickX;
    b.Top = editor.clickY;
    b.nest = editor.nodes.make(nullptr, 1, kind, false);
    // Measured in the interface font the heading keeps.
    b.Width = setBlockText(b, text, editor.ui);
    updateBlockHeight(b);

    editor.diagrams.push_back(std::make_unique<BlockList>());
    // Taken after the push_back: with one diagram already present the size is now 2 and the new
    // index 1. The heading's prip must carry this same index.
    editor.lastDiagramIndex = static_cast<std::int64_t>(editor.diagrams.size()) - 1;
    b.prip = editor.lastDiagramIndex;
    editor.diagrams.back()->push_back(std::move(heading));
    editor.setSelection(editor.lastDiagramIndex, 0);
    return {Changes::document(), Refusal::none};
}

} // namespace tok
