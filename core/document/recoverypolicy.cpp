/*
 * Decides, from the times and texts passed in, when a recovery copy is due and which left copies
 * to offer: Changed starts a wait, TimerRanOut extends or ends it, and it stays pending until
 * Done.
 */
#include "core/document/recoverypolicy.h"

#include <algorithm>

std::optional<std::int64_t> RecoverySchedule::Changed(std::int64_t now)
{
    lastChange_ = now;
    if (pending_)
        return std::nullopt;
    pending_ = true;
    pendingSince_ = now;
    return kRestMs;
}

std::optional<std::int64_t> RecoverySchedule::TimerRanOut(std::int64_t now) const
{
    const std::int64_t rested = now - lastChange_;
    // Changes at 0 and 400 with the timer out at 1000 give 600 of rest, so 400 more to wait; once
    // 5000 have passed since the first pending change, the copy is due without a full rest.
    if (rested < kRestMs && now - pendingSince_ < kLongestWaitMs)
        return kRestMs - rested;
    return std::nullopt;
}

bool RecoveryProblem::Turns(std::u16string_view problem)
{
    if (problem.empty() == problem_.empty())
        return false;
    problem_ = std::u16string(problem);
    return true;
}

std::vector<std::size_t> CopiesToOffer(const std::vector<LeftCopyEntry>& copies, std::u16string_view wantedFile)
{
    std::vector<std::size_t> offered;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (wantedFile.empty() || (!copies[i].file.empty() && copies[i].file == wantedFile))
            offered.push_back(i);
    }
    // Stable, so copies with equal times keep their order in `copies`.
    std::stable_sort(offered.begin(), offered.end(),
                     [&copies](std::size_t a, std::size_t b) { return copies[a].written > copies[b].written; });
    return offered;
}

std::size_t RestoredCharacterCount(std::u16string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++count) {
        const char16_t unit = text[i];
        const bool next = i + 1 < text.size();
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && next && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (pair || (unit == u'\r' && next && text[i + 1] == u'\n'))
            ++i;
    }
    return count;
}
