#pragma once
// The whole state of one editor window: the document (diagrams, chain nodes,
// connector pool), the selection, the block menu and the hand-over state of the
// text dialog. Every core operation takes an Editor; nothing is global.
//
// Ownership: `diagrams` owns the block lists, each list owns its blocks,
// `nodes` owns every chain node, `connectors` holds segments by value.
#include "blockmenu.h"
#include "nestnode.h"
#include "segment.h"
#include "tblok.h"
#include "userinterface.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tok {

using BlockList = std::vector<std::unique_ptr<TBlok>>;

inline constexpr const char *captionPrefix = "Tokovnik - ";
inline constexpr const char *newDocumentCaption = "Tokovnik - Primer";

class Editor {
public:
    explicit Editor(UserInterface &ui) : ui(ui) {}
    Editor(const Editor &) = delete;
    Editor &operator=(const Editor &) = delete;

    UserInterface &ui;

    std::vector<std::unique_ptr<BlockList>> diagrams;
    BlockList *currentDiagram = nullptr;
    TBlok *currentBlock = nullptr;
    std::int64_t koja_lista = 0;
    std::int64_t koje_mesto = 0;
    std::int64_t lastDiagramIndex = 0;

    std::vector<Segment> connectors;
    std::int64_t segmentCounter = 0;

    NodePool nodes;
    BlockMenu menu;

    bool modified = false;
    bool editingExisting = false;
    bool textConfirmed = false;
    oblici pendingKind = oblici::prav;
    std::int64_t clickX = 0;
    std::int64_t clickY = 0;

    // The dialog memo `Podatak`: the buffer through which block text passes.
    std::vector<std::string> memo;

    std::string caption = newDocumentCaption;
    // The exact path last chosen in "Otvori" or "Snimi kao..."; empty when never chosen.
    std::string documentPath;

    // The document name: the caption without "Tokovnik - ".
    std::string documentName() const;

    BlockList &diagram(std::int64_t index) { return *diagrams.at(static_cast<std::size_t>(index)); }
    // The block named by koja_lista/koje_mesto, or nullptr if they name none.
    TBlok *selectedBlock();
    // Index of `list` in `diagrams`, or -1.
    std::int64_t indexOfDiagram(const BlockList *list) const;
    std::int64_t blockCount() const;
};

// Index helpers that never fail: nullptr / false outside the list.
inline TBlok *blockAt(BlockList &list, std::int64_t i)
{
    return i >= 0 && i < static_cast<std::int64_t>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
}
inline std::int64_t count(const BlockList &list) { return static_cast<std::int64_t>(list.size()); }

} // namespace tok
