#pragma once
// What a command did: what it changed, so that the views repaint once from
// it, or why it refused, so that the user can be told.
#include <cstdint>

namespace tok {

// Why a command changed nothing, fine enough that the user can be told what
// to do instead (editing/refusaltext.h words each one). Refusals that the
// user must learn are also shown in a message box by the command itself.
enum class Refusal : std::uint8_t {
    none,
    textPending,     // the "Tekst" dialog is open: the main window takes no command
    noTextPending,   // OK or Otkazi with no text asked for
    noSelection,     // no block is selected
    staleBlock,      // the block a gesture began on is gone
    noSuchEntry,     // a menu has no such entry
    endBlock,        // END takes no block command
    noSuchKey,       // the key is no command
    noFurtherBlock,  // an arrow key at the first or the last block of its diagram
    tooManyLines,    // more than six lines in the dialog (shown)
    unstorableText,  // characters the file's code page cannot hold (shown)
    controlCharacters, // a line end, a tab or another control character in a text (shown)
    caseNotLast,     // "Case..of" after a block that is not its diagram's last (shown)
    caseStillOpen,   // a new branch of a case that holds an unclosed structure
    ifInEmptyBranch, // an if-then-else as the first block of an empty case branch
    nothingToClose,  // no open structure of that kind holds the block
    alreadyClosed,   // the structure has its end already
    innerStillOpen,  // a structure opened inside is to be closed first
    notBranchEnd,    // the join goes after the last block of a branch
    emptyBranch,     // a branch of the if-then-else holds no block yet
    notLastBranch,   // "Kraj case" outside the last branch of its case
    tooFewBranches,  // a case is closed with two branches at least
    rightAfterOpener, // after a structure's head, START or a branch head only insertions go
    notACondition,   // "Da", "Ne", "Pomeri" and the branch keys need an if-then-else condition
    notCaseSelector, // "Novi blok" is given on a case selector
    caseSelectorOnly, // a case selector takes only "Novi blok" and "Brisi blok"
    diagramEnded,    // the diagram has its END already
    notTopLevel,     // END goes only outside every structure
    cannotDelete,    // START and the ends of structures go only with their structures
    caseNeedsTwoBranches, // a branch of a two-branch case (shown)
    noBranchEmpty,   // the "Ne" branch would be left empty (shown)
    unfinishedCase,  // the branches of the case run to the end of the diagram
    cancelled,       // a question or a file dialog was cancelled
    notDraggable,    // only a diagram's first block carries its diagram
    fileFailed,      // the file could not be read or written (shown)
    outOfMemory,     // memory ran out; the document is as it was (shown)
    nothingToUndo,   // the history has no step to undo
    nothingToRedo,   // or to redo
    nothingToCopy,   // the selected block is START, END or an end block, or none is selected
    nothingToPaste,  // the clipboard holds no blocks
    damagedClipboard, // the clipboard's blocks do not decode (shown)
    clipboardTooDeep, // the clipboard's structures nest deeper than a paste takes (shown)
    damaged,         // the diagram is not well formed where the command would act
};
// The last value, for walking every refusal.
inline constexpr Refusal lastRefusal = Refusal::damaged;

// What a command changed. Commands merge what their steps changed.
//
// It is also the undo history's scope: the history finds a step by comparing
// the document with its image in the part named here only (and the connector
// pool, always), so that a step costs what it changed. A command that changes
// blocks outside what it names here leaves that change out of its step: undo
// does not take it back with the step, and a later step that names that part
// takes it for its own. Name every diagram a command touches, or the whole
// document.
struct Changes {
    enum class Scope : std::uint8_t {
        none,
        selection, // the selected block or the "Da"/"Ne" mark, nothing else
        diagram,   // blocks of one diagram (`diagram`), the selection with them
        document,  // blocks of several diagrams, diagrams added or removed, a new document
    };
    Scope scope = Scope::none;
    std::int64_t diagram = -1;
    bool connectors = false; // the connector picture
    bool caption = false;    // the document's name, or whether it counts as saved

    static Changes selection() { return {Scope::selection, -1, false, false}; }
    static Changes inDiagram(std::int64_t d) { return {Scope::diagram, d, true, false}; }
    static Changes document() { return {Scope::document, -1, true, false}; }

    bool any() const { return scope != Scope::none || connectors || caption; }
    // Blocks may have been made, moved or removed.
    bool blocks() const { return scope == Scope::diagram || scope == Scope::document; }

    Changes &operator|=(const Changes &o)
    {
        if (o.scope == Scope::diagram && scope == Scope::diagram && o.diagram != diagram)
            scope = Scope::document;
        else if (o.scope > scope) {
            scope = o.scope;
            diagram = o.diagram;
        }
        if (scope != Scope::diagram)
            diagram = -1;
        connectors = connectors || o.connectors;
        caption = caption || o.caption;
        return *this;
    }
};

struct CommandResult {
    Changes changed;
    Refusal refusal = Refusal::none;

    // Only for a refusal: a command that was carried out says what it
    // changed, if only nothing yet (a command waiting for its text).
    static CommandResult refused(Refusal why) { return {{}, why}; }
    bool done() const { return refusal == Refusal::none; }
};

} // namespace tok
