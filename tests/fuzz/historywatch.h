#pragma once
// Follows a sequence of commands with the states that undo and redo must give
// back, and checks every undo and redo against them.
//
// By the number of steps that can be undone, it keeps the state from which
// the next step was made, the last one seen before it (an undo to that many
// must give it), and the state right after the step that made that many (a
// redo to that many must give it). States while the text dialog waits are
// half a gesture: the step that ends it was made from the state before it.
// What a refused command changes joins the newest step.
//
// Checking only the ends (for the fuzz target, whose rounds are long) keeps
// just the state the history began with; undoing everything must give it,
// and redoing everything the document the sequence ended with.
#include "document/diagramfile.h"
#include "editing/apply.h"
#include "editing/history.h"
#include "support/undostate.h"

#include <string>
#include <vector>

namespace tok::fuzz {

using test::firstDifferentLine;
using test::selectionOf;
using test::undoState;
using test::withoutSelection;

class HistoryWatch {
public:
    enum class Check { everyStep, endsOnly };
    explicit HistoryWatch(Editor &editor, Check check = Check::everyStep) : e_(editor), check_(check) {}

    // On every change notice, and once before the first command.
    void noticed()
    {
        if (walking_ || e_.pending)
            return;
        const std::size_t c = undoCount();
        if (check_ == Check::endsOnly && c > 0 && steps_ > 0)
            return; // only the state before the first step is wanted
        const std::string state = undoState(e_);
        if (c == steps_ + 1) {
            // A new step, made from the state last seen.
            if (before_.size() < c)
                before_.resize(c);
            before_[steps_] = last_;
            if (steps_ == 0)
                initialBytes_ = lastBytes_;
            after_.resize(c + 1); // what could be redone is gone
            after_[c] = state;
        } else if (c == steps_ && c > 0 && withoutSelection(state) != withoutSelection(last_)) {
            // A refused or cancelled command that changed the document all
            // the same: the change joins the newest step, and redo is gone.
            after_.resize(c + 1);
            after_[c] = selectionOf(after_[c]) + withoutSelection(state);
        }
        seen(c, state);
    }

    // After a document command: one that says so with the caption and leaves
    // `modified` false saved or opened the document (or counts it as
    // unchanged). Others, a failed open say, leave the saved document.
    void saved(const CommandResult &result)
    {
        if (result.changed.caption && !e_.modified)
            markSaved();
    }
    // The document as it stands is the one on disk (a sequence's start).
    void markSaved() { savedBytes_ = encodeDiagramBytes(e_); }

    // "Ponisti" (undo) or "Ponovi": "" or what went wrong.
    std::string step(bool undo)
    {
        const std::size_t c = undoCount(), r = redoCount();
        walking_ = true;
        const CommandResult result = undo ? apply(e_, command::Undo{}) : apply(e_, command::Redo{});
        walking_ = false;
        if ((undo ? c : r) == 0)
            return result.refusal == (undo ? Refusal::nothingToUndo : Refusal::nothingToRedo)
                ? ""
                : "an empty history did not refuse";
        if (!result.done())
            return "refused with steps to take";
        const std::size_t now = undoCount();
        if (now != (undo ? c - 1 : c + 1))
            return "the history went from " + std::to_string(c) + " to " + std::to_string(now) + " steps";
        if (check_ == Check::endsOnly)
            return "";
        const std::string state = undoState(e_);
        const std::vector<std::string> &expected = undo ? before_ : after_;
        if (now < expected.size() && !expected[now].empty() && expected[now] != state)
            return std::string(undo ? "undo" : "redo") + " to " + std::to_string(now)
                + " steps gives another state:\n" + firstDifferentLine(expected[now], state);
        if (!e_.modified && encodeDiagramBytes(e_) != savedBytes_)
            return "modified is false, but the document is not the one last saved";
        seen(now, state);
        return "";
    }

    // Redoes what can be redone, undoes everything, which must give the
    // document the history began with, file bytes included, and redoes
    // everything again, which must give the newest step's.
    std::string walkTheWholeHistory()
    {
        while (redoCount() > 0)
            if (std::string why = step(false); !why.empty())
                return "redoing: " + why;
        // The selection may have moved since; the file holds none.
        const std::vector<std::uint8_t> newestBytes = encodeDiagramBytes(e_);
        const std::string newest = withoutSelection(undoState(e_));
        const std::size_t top = undoCount();
        if (top == 0)
            return "";
        while (undoCount() > 0)
            if (std::string why = step(true); !why.empty())
                return "undoing everything: " + why;
        if (undoState(e_) != before_[0])
            return "undoing every step does not give the document the history began with:\n"
                + firstDifferentLine(before_[0], undoState(e_));
        if (encodeDiagramBytes(e_) != initialBytes_)
            return "undoing every step does not give the bytes the history began with";
        while (undoCount() < top)
            if (std::string why = step(false); !why.empty())
                return "redoing everything: " + why;
        const std::string redone = check_ == Check::endsOnly ? withoutSelection(undoState(e_)) : undoState(e_);
        const std::string expected = check_ == Check::endsOnly ? newest : after_[top];
        if (redone != expected || encodeDiagramBytes(e_) != newestBytes)
            return "redoing every step does not give the newest step's document:\n"
                + firstDifferentLine(expected, redone);
        return "";
    }

private:
    void seen(std::size_t steps, std::string state)
    {
        steps_ = steps;
        last_ = std::move(state);
        if (steps == 0)
            lastBytes_ = encodeDiagramBytes(e_);
    }

    std::size_t undoCount() const { return historyOf(e_) ? historyOf(e_)->undoCount() : 0; }
    std::size_t redoCount() const { return historyOf(e_) ? historyOf(e_)->redoCount() : 0; }

    Editor &e_;
    Check check_;
    std::vector<std::string> before_, after_;
    std::string last_;
    std::vector<std::uint8_t> initialBytes_, lastBytes_, savedBytes_;
    std::size_t steps_ = 0;
    bool walking_ = false;
};

} // namespace tok::fuzz
