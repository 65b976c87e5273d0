/*
 * Keeps the undo and redo steps of a document as a line of differences, with `position_` counting
 * the steps now applied. A command runs between `begin`, which notes its name and the selection,
 * and `end`, which compares the document with `image_` and turns what differs into a step. Undo
 * and redo replay a step's differences on document and image together, so the two must agree
 * whenever a step is applied. `saved_` is a position on the same line, and shifts or lapses as
 * steps are dropped.
 */
#include "editing/history.h"

namespace tok {
namespace {

SelectionState selectionOf(Editor &editor)
{
    const TBlok *b = editor.selectedBlock();
    return {editor.koja_lista, editor.koje_mesto, b && b->selektovan};
}

void restoreSelection(Editor &editor, const SelectionState &s)
{
    for (auto &list : editor.diagrams)
        for (auto &b : *list)
            b->selektovan = false;
    editor.setSelection(s.diagram, s.index);
    if (TBlok *b = editor.selectedBlock(); b && s.marked)
        b->selektovan = true;
}

} // namespace

std::size_t bytesOf(const HistoryStep &s)
{
    std::size_t n = sizeof(HistoryStep) + s.name.capacity() + s.differences.capacity() * sizeof(Difference);
    for (const Difference &d : s.differences)
        n += d.bytes();
    return n;
}

History::History(const Editor &editor) : image_(editor)
{
    // Position 0 counts as saved only for an unmodified document; otherwise undoing every step
    // still leaves `modified` set.
    if (!editor.modified)
        saved_ = 0;
}

void History::begin(Editor &editor, std::string name)
{
    if (editor.pending)
        return;
    name_ = std::move(name);
    selection_ = selectionOf(editor);
}

bool History::end(Editor &editor, const CommandResult &result)
{
    bool recorded = false;
    if (result.changed.blocks() || result.changed.connectors) {
        // This also brings the image up to date, so the difference must be kept even when the
        // command failed, or older steps would no longer fit the document.
        Difference d = takeDifference(image_, editor, result.changed);
        if (!d.empty() && result.done()) {
            HistoryStep step{name_, selection_, selectionOf(editor), {}};
            step.differences.push_back(std::move(d));
            push(std::move(step));
            recorded = true;
        } else if (!d.empty()) {
            // The redo steps start from a state that no longer exists.
            dropRedo();
            if (saved_ == position_)
                saved_.reset();
            // With no step to join, the change stays in the document and image but cannot be
            // undone.
            if (position_ > 0) {
                HistoryStep &newest = steps_[position_ - 1];
                // Weighed before and after, since the vector's growth counts too.
                stepBytes_ -= bytesOf(newest);
                newest.differences.push_back(std::move(d));
                stepBytes_ += bytesOf(newest);
            }
        }
    }
    // Saved, opened or counted as unchanged just now: the document commands
    // say so with the caption. (A step is a change even where its command
    // leaves `modified` false.)
    if (!recorded && result.changed.caption && !editor.modified)
        saved_ = position_;
    return recorded;
}

void History::dropRedo()
{
    while (steps_.size() > position_) {
        stepBytes_ -= bytesOf(steps_.back());
        steps_.pop_back();
    }
    if (saved_ && *saved_ > position_)
        saved_.reset();
}

void History::push(HistoryStep step)
{
    dropRedo();
    stepBytes_ += bytesOf(step);
    steps_.push_back(std::move(step));
    ++position_;
    // Dropping the oldest step moves every position down: with `saved_` 3 and `position_` 1001,
    // they become 2 and 1000. A `saved_` of 0 was the state before that step, now out of reach.
    while (steps_.size() > maxSteps || (stepBytes_ > byteBudget && steps_.size() > keptSteps)) {
        stepBytes_ -= bytesOf(steps_.front());
        steps_.pop_front();
        --position_;
        if (saved_ && *saved_ == 0)
            saved_.reset();
        else if (saved_)
            --*saved_;
    }
}

CommandResult History::go(Editor &editor, const HistoryStep &step, bool forward)
{
    // Later differences build on earlier ones, so undo takes them backwards.
    if (forward)
        for (const Difference &d : step.differences)
            applyDifference(editor, image_, d, true);
    else
        for (auto d = step.differences.rbegin(); d != step.differences.rend(); ++d)
            applyDifference(editor, image_, *d, false);
    restoreSelection(editor, forward ? step.after : step.before);
    position_ = forward ? position_ + 1 : position_ - 1;
    const bool was = editor.modified;
    editor.modified = !(saved_ && *saved_ == position_);
    Changes changes = Changes::document();
    changes.caption = was != editor.modified;
    return {changes, Refusal::none};
}

void History::revert(Editor &editor)
{
    const Difference d = takeDifference(image_, editor, Changes::document());
    applyDifference(editor, image_, d, false);
    restoreSelection(editor, selection_);
}

CommandResult History::undo(Editor &editor)
{
    const HistoryStep *step = toUndo();
    return step ? go(editor, *step, false) : CommandResult::refused(Refusal::nothingToUndo);
}

CommandResult History::redo(Editor &editor)
{
    const HistoryStep *step = toRedo();
    return step ? go(editor, *step, true) : CommandResult::refused(Refusal::nothingToRedo);
}

const History *historyOf(const Editor &editor) { return static_cast<const History *>(editor.history.get()); }
History *historyOf(Editor &editor) { return static_cast<History *>(editor.history.get()); }

History &historyFor(Editor &editor)
{
    // Must run before the document changes, because the constructor's image is what the first step
    // is compared with.
    if (!editor.history)
        editor.history = std::make_unique<History>(editor);
    return *historyOf(editor);
}

} // namespace tok
