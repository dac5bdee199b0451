#pragma once
// When this program's recovery copy is written, and which copies left
// behind by programs that ended are offered back, in standard C++ alone: a
// front end reads its clock, its files and its locks and carries out what
// these decide.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The copy is written about a second after the last change, never while
// keys are being typed; while changes go on, at least every few seconds.
// Times are milliseconds of a clock that never goes back.
class RecoverySchedule {
public:
    static constexpr std::int64_t kRestMs = 1000;
    static constexpr std::int64_t kLongestWaitMs = 5000;

    // The text changed at `now`. The wait to arm a timer for; nothing while
    // a timer is armed already (it is checked again when it runs out).
    std::optional<std::int64_t> Changed(std::int64_t now);
    // The armed timer ran out at `now`: the wait to arm it again, or nothing
    // when the copy is to be written now.
    std::optional<std::int64_t> TimerRanOut(std::int64_t now) const;
    // The copy was written, or is no longer needed: nothing is pending.
    void Done() { pending_ = false; }
    bool Pending() const { return pending_; }

private:
    bool pending_ = false;
    std::int64_t lastChange_ = 0;
    std::int64_t pendingSince_ = 0;
};

// Writing the copy failing is said once when it starts failing and once
// when it works again, never at every attempt.
class RecoveryProblem {
public:
    // The outcome of an attempt (empty: it worked, or no copy is needed).
    // True when that turns the state, so the front end tells the user.
    bool Turns(std::u16string_view problem);
    const std::u16string& Current() const { return problem_; }

private:
    std::u16string problem_;
};

// A copy left behind, as the offer needs it.
struct LeftCopyEntry {
    std::u16string file;   // the file the text belongs to, as the front end identifies it; empty for a new text
    std::int64_t written;  // when the copy was written, in any unit that orders
};

// The copies to offer, as indices into `copies`, newest first. With a file
// named on the command line (`wantedFile`, identified the same way) only that
// file's copies are offered; the others wait for a start without one.
std::vector<std::size_t> CopiesToOffer(const std::vector<LeftCopyEntry>& copies, std::u16string_view wantedFile);

// Characters as the restore question counts them: a surrogate pair is one,
// and so is a line break (CR LF) however many code units it takes.
std::size_t RestoredCharacterCount(std::u16string_view text);
