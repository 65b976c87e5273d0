#pragma once
// Undo and redo. `apply` records one step for every command that changed the
// document and none for a command that was refused, cancelled or only
// selected; a step brings back every block, field, chain node, position,
// connector segment and the selected block. "Da"/"Ne" and the last
// background press are not part of it.
#include "editing/difference.h"
#include "model/commandresult.h"
#include "model/editor.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tok {

// The selected block by place, and whether it carries the mark (during the
// hand-over to a new procedure no block does).
struct SelectionState {
    std::int64_t diagram = 0;
    std::int64_t index = 0;
    bool marked = false;
};

struct HistoryStep {
    std::string name; // the command's name as the menus give it
    SelectionState before, after;
    // In the order they were made; most steps have one.
    std::vector<Difference> differences;
};

// What a step takes in memory.
std::size_t bytesOf(const HistoryStep &step);

class History : public DocumentHistory {
public:
    // The newest steps kept at least, and at most.
    static constexpr std::size_t keptSteps = 500;
    static constexpr std::size_t maxSteps = 1000;
    // Beyond `keptSteps`, older steps go while the steps take more than this.
    static constexpr std::size_t byteBudget = std::size_t(256) << 20;

    // The history of the document `editor` holds now, with no step.
    explicit History(const Editor &editor);

    // Before every command but undo and redo: `name` is what a step it makes
    // is called. A command that answers the text dialog continues the
    // gesture that opened it, whose name and selection stay.
    void begin(Editor &editor, std::string name);
    // After it: records the step when the document changed, and says whether
    // it did. A refused or cancelled command makes no step; what it changed
    // all the same (a cancelled deletion lays the diagram out again) joins the
    // newest step. A document command that leaves `modified` false marks the
    // document as the one last saved.
    bool end(Editor &editor, const CommandResult &result);

    // Takes back what the command under way changed so far (a paste refused
    // half way): the document and the selection as they were when it began.
    void revert(Editor &editor);

    // Undo and redo the newest step; refused when there is none.
    CommandResult undo(Editor &editor);
    CommandResult redo(Editor &editor);

    // The steps that undo, and redo, would take; nullptr when there is none.
    const HistoryStep *toUndo() const { return position_ > 0 ? &steps_[position_ - 1] : nullptr; }
    const HistoryStep *toRedo() const { return position_ < steps_.size() ? &steps_[position_] : nullptr; }
    std::size_t undoCount() const { return position_; }
    std::size_t redoCount() const { return steps_.size() - position_; }
    // What the steps, and the image, take in bytes.
    std::size_t stepBytes() const { return stepBytes_; }
    std::size_t imageBytes() const { return image_.bytes(); }

private:
    void push(HistoryStep step);
    void dropRedo();
    // `modified` after undo or redo: false exactly when the document is
    // then the one last saved or opened.
    CommandResult go(Editor &editor, const HistoryStep &step, bool forward);

    DocumentImage image_;
    std::deque<HistoryStep> steps_;
    std::size_t position_ = 0;
    // Where the document was last saved or opened; none when that state
    // is no longer in the history.
    std::optional<std::size_t> saved_;
    std::size_t stepBytes_ = 0;
    std::string name_;
    SelectionState selection_;
};

// The editor's history, or nullptr before the first command on its document.
const History *historyOf(const Editor &editor);
History *historyOf(Editor &editor);
// The editor's history, made for the document as it stands when there is none.
History &historyFor(Editor &editor);

} // namespace tok
