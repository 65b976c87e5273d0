#include "editing/completion.h"

#include "editing/closing.h"
#include "editing/insertion.h"
#include "layout/connectors.h"
#include "layout/placeblocks.h"
#include "editing/subdiagram.h"
#include "model/canvas.h"

#include <algorithm>

namespace tok {
namespace {

void storeEditedText(Editor &editor)
{
    editor.currentDiagram = &editor.diagram(editor.koja_lista);
    TBlok *b = editor.selectedBlock();
    if (!b) {
        editor.memo.clear();
        editor.editingExisting = false;
        return;
    }
    editor.currentBlock = b;
    const auto n = std::min<std::size_t>(editor.memo.size(), 6);
    b->brred = static_cast<std::int64_t>(n);
    const std::int64_t centre = b->centerX();
    std::int64_t widest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        b->lines[i] = editor.memo[i];
        widest = std::max<std::int64_t>(widest, editor.ui.textWidth(b->lines[i], b->font));
    }
    editor.memo.clear();
    b->Width = blockWidthFor(widest);
    b->Left = centre - b->Width / 2;
    editor.editingExisting = false;
    updateBlockHeight(*b);
    for (auto &list : editor.diagrams) {
        editor.currentDiagram = list.get();
        placeBlocks(editor);
        for (auto &x : *list)
            updateBlockHeight(*x);
        placeConnectors(editor, false, 0);
    }
}

} // namespace

void FormActivate(Editor &editor)
{
    if (!editor.textConfirmed)
        return;
    editor.textConfirmed = false;
    if (editor.editingExisting) {
        storeEditedText(editor);
    } else {
        switch (editor.pendingKind) {
        case oblici::krajr: closeStructure(editor, oblici::rpetlja, oblici::krajr); break;
        case oblici::popr:
        case oblici::pofu: createSubDiagram(editor); break;
        default: insertKind(editor, editor.pendingKind); break;
        }
    }
    editor.ui.changed();
}

} // namespace tok
