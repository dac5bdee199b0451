#pragma once
// Whether the text differs from the text last kept (opened, saved, new),
// followed through the undo history: undo or redo back to the kept text
// clears the mark again; a step that replaces the kept text's place in the
// history (new typing after undoing past it) loses it for good.

#include <optional>

// How the text area's undo history moved with a change of the text.
enum class HistoryMove {
    NewStep,        // a step of its own; the steps undo had taken back are gone
    MergedIntoStep, // typing that joins the last step, with no new step for undo
    Undo,
    Redo,
};

class ModifiedMark {
public:
    bool Modified() const { return !keptAt_ || *keptAt_ != position_; }

    // The text as it stands is kept.
    void Kept() { keptAt_ = position_; }
    // The text counts as changed whatever the history says (a restored text).
    void MarkChanged() { keptAt_.reset(); }
    void Moved(HistoryMove move);
    // The history is forgotten (a new or restored text); the mark stays.
    void HistoryCleared();

private:
    // How many steps undo can take back now, and where the kept text stands
    // in the history; none when no undo or redo leads back to it.
    int position_ = 0;
    std::optional<int> keptAt_ = 0;
};
