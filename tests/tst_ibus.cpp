// The IBus engine through a real ibus-daemon, without a display: the test
// starts a D-Bus session and ibus-daemon of its own (no panel, no
// configuration program, our component from the build tree), opens input
// contexts as a program would and sends them keys by keysym; it reads the
// committed text and the preedit from the context's signals. The keystroke
// table is the one the Fcitx 5 addon runs (tests/inputmethodtable.h); IBus's
// own conventions (focus out and reset commit) are checked beside it. Both
// daemons are stopped by their process ids.

#include "inputmethodtable.h"

#include <ibus.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#include <unistd.h>

namespace {
// Runs what the bus has delivered so far, and a little more.
void Settle(int milliseconds = 20)
{
    QElapsedTimer timer;
    timer.start();
    do {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        QThread::msleep(2);
    } while (timer.elapsed() < milliseconds);
}

// "Shift+E" -> keyval of E with the Shift mask; "Control+c"; "KP_1".
std::pair<guint, guint> KeyNamed(const QString& name)
{
    const QStringList parts = name.split(u'+');
    guint state = 0;
    for (const QString& modifier : parts.mid(0, parts.size() - 1)) {
        if (modifier == QLatin1String("Shift"))
            state |= IBUS_SHIFT_MASK;
        else if (modifier == QLatin1String("Control"))
            state |= IBUS_CONTROL_MASK;
    }
    return {ibus_keyval_from_name(parts.last().toUtf8().constData()), state};
}
} // namespace

class TestIBus : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    QProcess dbus, ibus;
    IBusBus* bus = nullptr;
    IBusInputContext* context = nullptr;
    QStringList commits;
    QString preedit;

    static void OnCommit(IBusInputContext*, IBusText* text, gpointer self)
    {
        static_cast<TestIBus*>(self)->commits << QString::fromUtf8(ibus_text_get_text(text));
    }
    static void OnPreedit(IBusInputContext*, IBusText* text, guint, gboolean visible, gpointer self)
    {
        static_cast<TestIBus*>(self)->preedit = visible ? QString::fromUtf8(ibus_text_get_text(text)) : QString();
    }
    static void OnHidePreedit(IBusInputContext*, gpointer self) { static_cast<TestIBus*>(self)->preedit.clear(); }

    static void Stop(QProcess& process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // A new focused input context that shows a preedit, under the engine named.
    void OpenContext(const QString& engine)
    {
        context = ibus_bus_create_input_context(bus, "tst_ibus");
        QVERIFY(context);
        g_signal_connect(context, "commit-text", G_CALLBACK(OnCommit), this);
        g_signal_connect(context, "update-preedit-text", G_CALLBACK(OnPreedit), this);
        g_signal_connect(context, "hide-preedit-text", G_CALLBACK(OnHidePreedit), this);
        ibus_input_context_set_capabilities(context, IBUS_CAP_PREEDIT_TEXT | IBUS_CAP_FOCUS);
        ibus_input_context_focus_in(context);
        ibus_input_context_set_engine(context, engine.toUtf8().constData());
        // The daemon starts the engine program the first time.
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            IBusEngineDesc* desc = ibus_input_context_get_engine(context);
            if (desc && engine == QString::fromUtf8(ibus_engine_desc_get_name(desc)))
                break;
            QVERIFY2(timer.elapsed() < 20000, "the engine did not start");
            Settle(50);
        }
        Settle();
        commits.clear();
        preedit.clear();
    }

    bool Type(const QString& keys)
    {
        bool taken = false;
        for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts)) {
            const auto [keyval, state] = KeyNamed(name);
            taken = ibus_input_context_process_key_event(context, keyval, 0, state);
            ibus_input_context_process_key_event(context, keyval, 0, state | IBUS_RELEASE_MASK);
            Settle(5);
        }
        Settle();
        return taken;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        // IBus names its address file after the machine id; a fresh container
        // may have none, and as root the test makes one.
        const auto haveMachineId = [] {
            return QFile::exists(QStringLiteral("/etc/machine-id"))
                   || QFile::exists(QStringLiteral("/var/lib/dbus/machine-id"));
        };
        if (!haveMachineId() && geteuid() == 0)
            QProcess::execute(QStringLiteral("dbus-uuidgen"), {QStringLiteral("--ensure=/etc/machine-id")});
        QVERIFY2(haveMachineId(), "IBus needs a machine id: dbus-uuidgen --ensure=/etc/machine-id as root");
        dbus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address=1")});
        QVERIFY(dbus.waitForStarted());
        QVERIFY(dbus.waitForReadyRead(10000));
        const QByteArray dbusAddress = dbus.readLine().trimmed();
        QVERIFY(!dbusAddress.isEmpty());
        const QByteArray ibusAddress = "unix:path=" + home.filePath(QStringLiteral("ibus-socket")).toUtf8();
        qputenv("DBUS_SESSION_BUS_ADDRESS", dbusAddress);
        qputenv("IBUS_ADDRESS", ibusAddress);
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
        qputenv("IBUS_COMPONENT_PATH", MIRONG_IBUS_COMPONENT_DIR);
        qunsetenv("DISPLAY");
        ibus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ibus.start(QStringLiteral("ibus-daemon"),
                   {QStringLiteral("--panel=disable"), QStringLiteral("--emoji-extension=disable"),
                    QStringLiteral("--config=disable"), QStringLiteral("--cache=none"),
                    QStringLiteral("--address=") + QString::fromUtf8(ibusAddress)});
        QVERIFY(ibus.waitForStarted());

        ibus_init();
        QElapsedTimer timer;
        timer.start();
        while (!bus) {
            IBusBus* candidate = ibus_bus_new();
            if (ibus_bus_is_connected(candidate)) {
                bus = candidate;
                break;
            }
            g_object_unref(candidate);
            QVERIFY2(timer.elapsed() < 20000, "ibus-daemon did not start");
            QThread::msleep(100);
        }
    }

    void cleanup()
    {
        if (context) {
            ibus_proxy_destroy(IBUS_PROXY(context));
            g_object_unref(context);
            context = nullptr;
        }
    }

    void cleanupTestCase()
    {
        if (bus)
            g_object_unref(bus);
        Stop(ibus);
        Stop(dbus);
    }

    void typing_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("committed");
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<bool>("lastTaken");
        for (const InputMethodRow& row : InputMethodTable())
            QTest::newRow(row.name) << row.inputMethod << row.keys << row.committed << row.preedit << row.lastTaken;
    }
    void typing()
    {
        QFETCH(QString, engine);
        QFETCH(QString, keys);
        QFETCH(QStringList, committed);
        QFETCH(QString, preedit);
        QFETCH(bool, lastTaken);
        OpenContext(engine);
        QCOMPARE(Type(keys), lastTaken);
        QCOMPARE(commits, committed);
        QCOMPARE(this->preedit, preedit);
    }

    // IBus's conventions: leaving the field, a reset and another engine
    // commit the word, once.
    void focusOutAndResetCommit_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("focus out") << "focus out";
        QTest::newRow("reset") << "reset";
        QTest::newRow("other engine") << "other engine";
    }
    void focusOutAndResetCommit()
    {
        QFETCH(QString, event);
        OpenContext(QStringLiteral("mirong-phonetic-toba"));
        Type(QStringLiteral("b a"));
        QCOMPARE(preedit, ImUnits({0x1BC5}));
        if (event == QLatin1String("reset"))
            ibus_input_context_reset(context);
        else if (event == QLatin1String("focus out"))
            ibus_input_context_focus_out(context);
        else
            ibus_input_context_set_engine(context, "mirong-keys");
        Settle(100);
        QCOMPARE(commits, QStringList{ImUnits({0x1BC5})});
        QCOMPARE(preedit, QString());
    }
};

QTEST_GUILESS_MAIN(TestIBus)
#include "tst_ibus.moc"
