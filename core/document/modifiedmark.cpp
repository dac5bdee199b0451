#include "core/document/modifiedmark.h"

void ModifiedMark::Moved(HistoryMove move)
{
    switch (move) {
    case HistoryMove::NewStep:
        // The steps after this position are dropped; the kept text was one of them.
        if (keptAt_ && *keptAt_ > position_)
            keptAt_.reset();
        ++position_;
        break;
    case HistoryMove::MergedIntoStep:
        // The last step now ends in another text: the kept text, if it was
        // this step's or one undone after it, cannot come back.
        if (keptAt_ && *keptAt_ >= position_)
            keptAt_.reset();
        break;
    case HistoryMove::Undo:
        if (position_ > 0)
            --position_;
        break;
    case HistoryMove::Redo:
        ++position_;
        break;
    }
}

void ModifiedMark::HistoryCleared()
{
    const bool modified = Modified();
    position_ = 0;
    if (modified)
        keptAt_.reset();
    else
        keptAt_ = 0;
}
