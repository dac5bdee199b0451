// The Fcitx 5 input method's cost per keystroke: the same keys typed into an
// input context of Fcitx's test frontend through our Batak Toba input method
// and through Fcitx's test input method with a handler that takes nothing (a
// pass-through engine), one that takes every key and does nothing else, and
// one that keeps the letters in a client preedit as they come and commits
// them at a space (the least a preedit engine does, with no rules), in turns,
// many times; and our Toba input method once more in a program's field that
// offers its text around the caret (tests/fcitx5harness.h, TextFieldContext),
// so that the rules read it: that subject includes the field's own work of
// taking each commit in and reporting its text anew. The pass-through and
// the plain preedit engines type once more under a name as long as ours
// (bench/fcitx5data), placed just before ours in the group: several times per
// key event Fcitx looks the current input method's name up in the group's
// list and copies it, which costs a comparison per place and, for any name
// over 15 bytes, a heap allocation, so that these two differ from ours only
// in what the engine does.
// Prints one line per subject with the median wall time per key, and the
// ratios; under valgrind (callgrind, --collect-atstart=no) one dump per
// subject counts instructions.
//
// Usage: bench_imtyping [ROUNDS]   (default 200)

#include "benchsupport.h"
#include "fcitx5harness.h"

#include <fcitx-utils/log.h>
#include <fcitx/text.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// "horas mangan " twenty times: letters into the preedit, spaces committing it.
std::vector<fcitx::Key> Keys()
{
    std::vector<fcitx::Key> keys;
    for (int i = 0; i < 20; ++i) {
        for (const char* name : {"h", "o", "r", "a", "s", "space", "m", "a", "n", "g", "a", "n", "space"})
            keys.push_back(Fcitx5InProcess::KeyNamed(QLatin1String(name)));
    }
    return keys;
}

// Wall time of typing the keys once, in nanoseconds per key.
double TypeOnce(Fcitx5InProcess& fcitx, fcitx::InputContext& context, const std::vector<fcitx::Key>& keys)
{
    fcitx.Commits().clear();
    QElapsedTimer timer;
    timer.start();
    for (const fcitx::Key& key : keys)
        Fcitx5InProcess::Press(context, key);
    return double(timer.nsecsElapsed()) / double(keys.size());
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    Fcitx5InProcess fcitx({MIRONG_BENCH_FCITX5_DATA});
    if (!fcitx.Loaded())
        return 1;
    // Fcitx's test frontend and test input method log every key and commit;
    // the log would be most of what is measured.
    fcitx::Log::setLogRule("*=1");
    enum Subject {
        Mirong,
        PassThrough,
        TakeAll,
        PlainPreedit,
        MirongSurrounding,
        PassThroughLongName,
        PlainPreeditLongName
    };
    constexpr int kSubjectCount = 7;
    Subject floor = PassThrough;
    std::string plainPreedit;
    fcitx.Instance().addonManager().addon("testim")->call<fcitx::ITestIM::setHandler>(
        [&floor, &plainPreedit](const fcitx::InputMethodEntry&, fcitx::KeyEvent& event) {
            if (event.isRelease() || floor == PassThrough || floor == PassThroughLongName)
                return;
            if (floor == TakeAll) {
                event.filterAndAccept();
                return;
            }
            fcitx::InputContext& context = *event.inputContext();
            if (event.key().isSimple() && !event.key().check(FcitxKey_space)) {
                plainPreedit += fcitx::Key::keySymToUTF8(event.key().sym());
                event.filterAndAccept();
            } else if (!plainPreedit.empty()) {
                context.commitString(plainPreedit);
                plainPreedit.clear();
            } else {
                return;
            }
            fcitx::Text text(plainPreedit, fcitx::TextFormatFlag::Underline);
            text.setCursor(int(plainPreedit.size()));
            context.inputPanel().setClientPreedit(text);
            context.updatePreedit();
        });
    const QString toba = QStringLiteral("mirong-phonetic-toba"), passThrough = QStringLiteral("keyboard-us"),
                  longName = QStringLiteral("testim-named-20bytes");
    static_assert(sizeof("mirong-phonetic-toba") == sizeof("testim-named-20bytes"));
    if (!fcitx.Instance().inputMethodManager().entry(longName.toStdString())) {
        bench::Emit(QStringLiteral("error=\"no input method testim-named-20bytes (bench/fcitx5data)\""));
        return 1;
    }
    // Fcitx finds the input method's name in the group's list, one by one,
    // several times per key event: the 20-byte name goes right before ours.
    fcitx::InputMethodGroup group = fcitx.Instance().inputMethodManager().currentGroup();
    auto& listed = group.inputMethodList();
    const auto ours = std::find_if(listed.begin(), listed.end(), [&toba](const fcitx::InputMethodGroupItem& item) {
        return item.name() == toba.toStdString();
    });
    listed.emplace(ours, longName.toStdString());
    fcitx.Instance().inputMethodManager().setGroup(group);
    fcitx.CreateContext();
    TextFieldContext field(fcitx.Instance().inputContextManager());
    const std::vector<fcitx::Key> keys = Keys();
    fcitx.Instance().setCurrentInputMethod(&field, toba.toStdString(), true);

    const QString names[] = {QStringLiteral("mirong"), QStringLiteral("passthrough"), QStringLiteral("takeall"),
                             QStringLiteral("plainpreedit"), QStringLiteral("mirongsurrounding"),
                             QStringLiteral("passthrough20bytes"), QStringLiteral("plainpreedit20bytes")};
    // The context the subject types into, focused, with its input method.
    const auto use = [&](Subject subject) -> fcitx::InputContext& {
        floor = subject;
        if (subject == MirongSurrounding) {
            field.focusIn();
            field.SetText(u"");
            return field;
        }
        fcitx.Context().focusIn();
        const bool named20Bytes = subject == PassThroughLongName || subject == PlainPreeditLongName;
        fcitx.Use(subject == Mirong ? toba : named20Bytes ? longName : passThrough);
        return fcitx.Context();
    };

    // Once each first: our engine must have typed the words.
    TypeOnce(fcitx, use(Mirong), keys);
    const QString horas = QStringLiteral("\u1BC2\u1BEC\u1BD2\u1BD8\u1BF2");
    if (fcitx.Commits().size() != 40 || fcitx.Commits().front() != horas) {
        bench::Emit(QStringLiteral("error=\"the Toba input method did not type horas\" input_method=%1 commits=%2")
                        .arg(fcitx.CurrentInputMethod())
                        .arg(fcitx.Commits().size()));
        return 1;
    }
    // A field that offers its text is typed into key by key.
    TypeOnce(fcitx, use(MirongSurrounding), keys);
    if (!QString::fromStdU16String(field.Text()).startsWith(horas)) {
        bench::Emit(QStringLiteral("error=\"the Toba input method did not type horas into the field\""));
        return 1;
    }
    TypeOnce(fcitx, use(PassThrough), keys);

    constexpr Subject kSubjects[] = {Mirong,           PassThrough,         TakeAll,
                                     PlainPreedit,     MirongSurrounding,   PassThroughLongName,
                                     PlainPreeditLongName};
    std::vector<double> times[kSubjectCount];
    for (int round = 0; round < rounds; ++round) {
        // Taking turns lets load from elsewhere fall on all alike.
        for (int i = 0; i < kSubjectCount; ++i) {
            const auto subject = Subject((round + i) % kSubjectCount);
            fcitx::InputContext& context = use(subject);
            times[subject].push_back(TypeOnce(fcitx, context, keys));
        }
    }
    if (bench::UnderValgrind()) {
        for (const Subject subject : kSubjects) {
            fcitx::InputContext& context = use(subject);
            fcitx.Commits().clear();
            bench::CountBegin();
            for (const fcitx::Key& key : keys)
                Fcitx5InProcess::Press(context, key);
            bench::CountEnd();
            bench::CountDump(QStringLiteral("imtyping-") + names[subject]);
        }
    }
    double medians[kSubjectCount];
    for (const Subject subject : kSubjects) {
        medians[subject] = bench::Median(times[subject]);
        bench::Emit(QStringLiteral("case=imtyping subject=%1 keys=%2 rounds=%3 ns_per_key=%4")
                        .arg(names[subject]).arg(keys.size()).arg(rounds).arg(medians[subject], 0, 'f', 0));
    }
    bench::Emit(QStringLiteral("case=imtyping ratio_passthrough=%1 ratio_takeall=%2 ratio_plainpreedit=%3 "
                               "ratio_surrounding_passthrough=%4 ratio_passthrough20bytes=%5 "
                               "ratio_plainpreedit20bytes=%6")
                    .arg(medians[Mirong] / medians[PassThrough], 0, 'f', 3)
                    .arg(medians[Mirong] / medians[TakeAll], 0, 'f', 3)
                    .arg(medians[Mirong] / medians[PlainPreedit], 0, 'f', 3)
                    .arg(medians[MirongSurrounding] / medians[PassThrough], 0, 'f', 3)
                    .arg(medians[Mirong] / medians[PassThroughLongName], 0, 'f', 3)
                    .arg(medians[Mirong] / medians[PlainPreeditLongName], 0, 'f', 3));
    return 0;
}
