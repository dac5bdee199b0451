// When the recovery copy is written and which left copies are offered, with
// a clock and files the test makes up: no timer, file or window.

#include "core/document/recoverypolicy.h"
#include "check.h"

#include <vector>

namespace {

// What happens at each moment: a change, or the armed timer running out.
enum class Event { Change, TimerRunsOut };
struct Step {
    std::int64_t at;
    Event event;
    std::optional<std::int64_t> wait; // the wait armed; nothing: none (a change) or write now (timer)
};

void WritesAfterRestOrAtTheLongestWait()
{
    struct Row {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Row> rows = {
        {"one change rests a second", {{0, Event::Change, 1000}, {1000, Event::TimerRunsOut, std::nullopt}}},
        {"typing on waits for the rest",
         {{0, Event::Change, 1000}, {400, Event::Change, std::nullopt}, {1000, Event::TimerRunsOut, 400},
          {1400, Event::TimerRunsOut, std::nullopt}}},
        {"typing that never rests is written after five seconds",
         {{0, Event::Change, 1000}, {900, Event::Change, std::nullopt}, {1000, Event::TimerRunsOut, 900},
          {1800, Event::Change, std::nullopt}, {1900, Event::TimerRunsOut, 900}, {2700, Event::Change, std::nullopt},
          {2800, Event::TimerRunsOut, 900}, {3600, Event::Change, std::nullopt}, {3700, Event::TimerRunsOut, 900},
          {4500, Event::Change, std::nullopt}, {4600, Event::TimerRunsOut, 900},
          {4999, Event::Change, std::nullopt}, {5000, Event::TimerRunsOut, std::nullopt}}},
    };
    for (const Row& row : rows) {
        check::Case c(row.name);
        RecoverySchedule schedule;
        for (const Step& step : row.steps) {
            const std::optional<std::int64_t> wait =
                step.event == Event::Change ? schedule.Changed(step.at) : schedule.TimerRanOut(step.at);
            CHECK_EQ(wait.has_value(), step.wait.has_value());
            if (wait && step.wait)
                CHECK_EQ(*wait, *step.wait);
        }
        CHECK(schedule.Pending());
        schedule.Done();
        CHECK(!schedule.Pending());
        // After a write the next change arms a fresh wait.
        CHECK_EQ(schedule.Changed(60000).value_or(-1), std::int64_t(1000));
    }
}

void AProblemIsToldOncePerTurn()
{
    RecoveryProblem problem;
    CHECK(!problem.Turns(u""));
    CHECK(problem.Turns(u"Cannot write"));
    CHECK(!problem.Turns(u"Cannot write"));
    CHECK(!problem.Turns(u"Disk full"));
    CHECK(problem.Current() == u"Cannot write");
    CHECK(problem.Turns(u""));
    CHECK(!problem.Turns(u""));
}

void OffersNewestFirstAndOnlyTheNamedFile()
{
    const std::vector<LeftCopyEntry> copies = {
        {u"/home/a/surat.txt", 200}, {u"", 500}, {u"/home/a/lain.txt", 300}, {u"/home/a/surat.txt", 400}};
    CHECK(CopiesToOffer(copies, u"") == (std::vector<std::size_t>{1, 3, 2, 0}));
    CHECK(CopiesToOffer(copies, u"/home/a/surat.txt") == (std::vector<std::size_t>{3, 0}));
    // A new text's copy never belongs to a named file.
    CHECK(CopiesToOffer(copies, u"/home/a/baru.txt").empty());
    CHECK(CopiesToOffer({}, u"").empty());
}

void CountsCharactersAsAReaderDoes()
{
    struct Row {
        const char* name;
        std::u16string text;
        std::size_t count;
    };
    const std::vector<Row> rows = {
        {"empty", u"", 0},
        {"letters", u"\u1BC2\u1BEC", 2},
        {"a line break is one", u"a\r\nb", 3},
        {"a lone CR and LF count each", u"a\rb\nc", 5},
        {"a surrogate pair is one", u"\U0001F600x", 2},
        {"a lone surrogate counts", u"\xD83D" u"a", 2},
        {"a break at the end", u"ab\r\n", 3},
    };
    for (const Row& row : rows) {
        check::Case c(row.name);
        CHECK_EQ(RestoredCharacterCount(row.text), row.count);
    }
}

} // namespace

int main()
{
    WritesAfterRestOrAtTheLongestWait();
    AProblemIsToldOncePerTurn();
    OffersNewestFirstAndOnlyTheNamedFile();
    CountsCharactersAsAReaderDoes();
    return check::Result();
}
