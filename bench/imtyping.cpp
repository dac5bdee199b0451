// The Fcitx 5 input method's cost per keystroke: the same keys typed into an
// input context of Fcitx's test frontend through our Batak Toba input method
// and through Fcitx's test input method with a handler that takes nothing (a
// pass-through engine), in turns, many times. Prints one line per subject
// with the median wall time per key, and the ratio; under valgrind
// (callgrind, --collect-atstart=no) one dump per subject counts instructions.
//
// Usage: bench_imtyping [ROUNDS]   (default 200)

#include "benchsupport.h"
#include "fcitx5harness.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <vector>

namespace {
// "horas mangan " twenty times: letters into the preedit, spaces committing it.
std::vector<fcitx::Key> Keys()
{
    std::vector<fcitx::Key> keys;
    for (int i = 0; i < 20; ++i) {
        for (const char* name : {"h", "o", "r", "a", "s", "space", "m", "a", "n", "g", "a", "n", "space"})
            keys.emplace_back(name);
    }
    return keys;
}

// Wall time of typing the keys once, in nanoseconds per key.
double TypeOnce(Fcitx5InProcess& fcitx, const std::vector<fcitx::Key>& keys)
{
    fcitx.Commits().clear();
    QElapsedTimer timer;
    timer.start();
    for (const fcitx::Key& key : keys)
        fcitx.Press(key);
    return double(timer.nsecsElapsed()) / double(keys.size());
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    Fcitx5InProcess fcitx;
    if (!fcitx.Loaded())
        return 1;
    fcitx.Instance().addonManager().addon("testim")->call<fcitx::ITestIM::setHandler>(
        [](const fcitx::InputMethodEntry&, fcitx::KeyEvent&) {});
    fcitx.CreateContext();
    const std::vector<fcitx::Key> keys = Keys();
    const QString toba = QStringLiteral("mirong-phonetic-toba"), passThrough = QStringLiteral("keyboard-us");

    // Once each first: our engine must have typed the words.
    fcitx.Use(toba);
    TypeOnce(fcitx, keys);
    const QString horas = QStringLiteral("\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2");
    if (fcitx.Commits().size() != 40 || fcitx.Commits().front() != horas) {
        bench::Emit(QStringLiteral("error=\"the Toba input method did not type horas\""));
        return 1;
    }
    fcitx.Use(passThrough);
    TypeOnce(fcitx, keys);

    std::vector<double> ours, floor;
    for (int round = 0; round < rounds; ++round) {
        // Taking turns lets load from elsewhere fall on both alike.
        for (const bool mirong : {round % 2 == 0, round % 2 != 0}) {
            fcitx.Use(mirong ? toba : passThrough);
            (mirong ? ours : floor).push_back(TypeOnce(fcitx, keys));
        }
    }
    if (bench::UnderValgrind()) {
        for (const bool mirong : {true, false}) {
            fcitx.Use(mirong ? toba : passThrough);
            fcitx.Commits().clear();
            bench::CountBegin();
            for (const fcitx::Key& key : keys)
                fcitx.Press(key);
            bench::CountEnd();
            bench::CountDump(mirong ? QStringLiteral("imtyping-mirong") : QStringLiteral("imtyping-passthrough"));
        }
    }
    const double ourMedian = bench::Median(ours), floorMedian = bench::Median(floor);
    bench::Emit(QStringLiteral("case=imtyping subject=mirong keys=%1 rounds=%2 ns_per_key=%3")
                    .arg(keys.size()).arg(rounds).arg(ourMedian, 0, 'f', 0));
    bench::Emit(QStringLiteral("case=imtyping subject=passthrough keys=%1 rounds=%2 ns_per_key=%3")
                    .arg(keys.size()).arg(rounds).arg(floorMedian, 0, 'f', 0));
    bench::Emit(QStringLiteral("case=imtyping ratio=%1").arg(ourMedian / floorMedian, 0, 'f', 3));
    return 0;
}
