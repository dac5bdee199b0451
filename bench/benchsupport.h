#pragma once
// What every benchmark shares: a monotonic clock that the driver script can
// compare with its own, memory figures from /proc, and marks that let
// valgrind's callgrind count instructions for exactly the measured steps.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define MIRONG_HAVE_CALLGRIND 1
#endif

namespace bench {

// CLOCK_MONOTONIC in nanoseconds: the same clock as Python's time.monotonic_ns,
// so a child can tell its driver when something happened.
inline qint64 MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A field of /proc/self/status in kB ("VmHWM", "VmRSS"); -1 if absent.
inline qint64 StatusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts a new high-water mark at the current resident size (Linux 4.0+).
inline bool ResetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Only the steps between Begin and End count under callgrind (run with
// --collect-atstart=no); End writes a dump labelled with the case's name.
// Outside valgrind these cost nothing.
inline void CountBegin()
{
#ifdef MIRONG_HAVE_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

inline void CountEnd()
{
#ifdef MIRONG_HAVE_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

inline void CountDump(const QString& label)
{
#ifdef MIRONG_HAVE_CALLGRIND
    CALLGRIND_DUMP_STATS_AT(label.toLatin1().constData());
#else
    (void)label;
#endif
}

inline bool UnderValgrind()
{
#ifdef MIRONG_HAVE_CALLGRIND
    return RUNNING_ON_VALGRIND;
#else
    return false;
#endif
}

// One result line: "key=value key=value ...", read by scripts/bench.py.
inline void Emit(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace bench
