#pragma once
// The whole state of one editor window: the document (diagrams, chain nodes,
// connector pool), the selection, the branch choice and the command waiting
// for the text dialog. Every core operation takes an Editor; nothing is global.
//
// Ownership: `diagrams` owns the block lists, each list owns its blocks,
// `nodes` owns every chain node, `connectors` holds segments by value,
// `history` owns what undo needs.
#include "model/nestnode.h"
#include "model/oblici.h"
#include "model/segment.h"
#include "model/tblok.h"
#include "model/userinterface.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tok {

using BlockList = std::vector<std::unique_ptr<TBlok>>;

inline constexpr const char *captionPrefix = "Tokovnik - ";
inline constexpr const char *newDocumentCaption = "Tokovnik - Primer";

// The command that waits for the "Tekst" dialog; only OK or Otkazi ends it.
struct PendingText {
    // What the command makes: krajr closes a repeat loop, popr and pofu make
    // a new diagram, any other kind is inserted after the selected block.
    oblici pendingKind = oblici::prav;
    // The text of `target` is edited instead.
    bool editingExisting = false;
    // The block edited, or the selected block the insertion goes after; 0
    // for a new diagram, which follows no block.
    BlockId target = 0;
};

// What the editing layer keeps of the document's past: its undo history. It
// belongs to the document it was recorded on, so whatever replaces the whole
// document (a new one, a file read) drops it.
class DocumentHistory {
public:
    virtual ~DocumentHistory() = default;
};

// Where a block stands.
struct BlockPlace {
    std::int64_t diagram = -1;
    std::int64_t index = -1;
    bool found() const { return diagram >= 0; }
};

class Editor {
public:
    explicit Editor(UserInterface &ui) : ui(ui) {}
    Editor(const Editor &) = delete;
    Editor &operator=(const Editor &) = delete;

    UserInterface &ui;

    std::vector<std::unique_ptr<BlockList>> diagrams;
    // The selection: koja_lista and koje_mesto give the selected block's
    // place, currentDiagram and currentBlock that diagram and block, and
    // setSelection keeps the four together. A command reads the selection
    // where it starts and hands the operations it runs what they work on;
    // no operation reads it behind its caller's back.
    BlockList *currentDiagram = nullptr;
    TBlok *currentBlock = nullptr;
    std::int64_t koja_lista = 0;
    std::int64_t koje_mesto = 0;
    std::int64_t lastDiagramIndex = 0;

    std::vector<Segment> connectors;
    std::int64_t segmentCounter = 0;

    NodePool nodes;
    // Numbers the layout passes, whose marks on the nodes tell them apart.
    std::uint64_t layoutPasses = 0;
    // The "Da"/"Ne" check marks of the block menu: the branch an insertion
    // after an if-then-else condition goes into. "Ne" is marked when "Da" is not.
    bool daChecked = true;

    bool modified = false;
    std::optional<PendingText> pending;
    // The text a command asks for comes with it (a paste inserting copied
    // blocks): it waits as ever, but no dialog is shown.
    bool textSupplied = false;
    std::int64_t clickX = 0;
    std::int64_t clickY = 0;
    // A background press that no pasted diagram has taken for its place yet.
    bool unusedBackgroundPress = false;

    std::string caption = newDocumentCaption;
    // The exact path last chosen in "Otvori" or "Snimi kao..."; empty when never chosen.
    std::string documentPath;
    // This window's recovery copy of unsaved changes; empty: none is kept.
    std::string recoveryPath;

    // Made by the first command on this document; null until then.
    std::unique_ptr<DocumentHistory> history;

    // The document name: the caption without "Tokovnik - ".
    std::string documentName() const;

    BlockList &diagram(std::int64_t index) { return *diagrams.at(static_cast<std::size_t>(index)); }
    // The selection moves to the place `index` of diagram `diagram`; which
    // block is marked (`selektovan`) is the caller's to say.
    void setSelection(std::int64_t diagram, std::int64_t index);
    // The diagram koja_lista names, or nullptr if it names none.
    BlockList *selectedDiagram();
    // The block named by koja_lista/koje_mesto, or nullptr if they name none.
    TBlok *selectedBlock();

    // A new block, with the next creation serial.
    std::unique_ptr<TBlok> newBlock();
    // Gives `block` the next creation serial (a block built aside, as a file is read).
    void adopt(TBlok &block) { block.serial = nextSerial_++; }
    // Where the block with serial `id` stands; not found when it is gone.
    BlockPlace find(BlockId id) const;
    TBlok *block(BlockId id);
    // Index of `list` in `diagrams`, or -1.
    std::int64_t indexOfDiagram(const BlockList *list) const;
    std::int64_t blockCount() const;

private:
    BlockId nextSerial_ = 1;
};

// Index helpers that never fail: nullptr / false outside the list.
inline TBlok *blockAt(BlockList &list, std::int64_t i)
{
    return i >= 0 && i < static_cast<std::int64_t>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
}
inline const TBlok *blockAt(const BlockList &list, std::int64_t i)
{
    return i >= 0 && i < static_cast<std::int64_t>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
}
inline std::int64_t count(const BlockList &list) { return static_cast<std::int64_t>(list.size()); }

} // namespace tok
