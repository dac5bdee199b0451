// The IBus engine through a real ibus-daemon, without a display: the test
// starts a D-Bus session and ibus-daemon of its own (no panel, no
// configuration program, our component from the build tree), opens input
// contexts as a program would and sends them keys by keysym and the key code
// of a US keyboard; it reads the committed text and the preedit from the
// context's signals. A key's reply comes after what the engine sent while
// handling it, so the signals are read once the reply is in; no waiting on a
// clock. The keystroke table is the one the Fcitx 5 addon runs
// (tests/inputmethodtable.h); IBus's own conventions (focus out and reset
// commit) are checked beside it. Both daemons are stopped by their process ids.

#include "core/typing/inputmethodfront.h"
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
// Dispatches the signals the bus has delivered.
void Drain()
{
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

struct NamedKey {
    guint keyval, keycode, state;
};

// "Shift+E" -> keyval of E, the E key's code, the Shift mask; "Control+c";
// "Super+h" (Mod4, as X11 sends the Super key); "KP_1".
NamedKey KeyNamed(const QString& name)
{
    const QStringList parts = name.split(u'+');
    guint state = 0;
    for (const QString& modifier : parts.mid(0, parts.size() - 1)) {
        if (modifier == QLatin1String("Shift"))
            state |= IBUS_SHIFT_MASK;
        else if (modifier == QLatin1String("Control"))
            state |= IBUS_CONTROL_MASK;
        else if (modifier == QLatin1String("Super"))
            state |= IBUS_MOD4_MASK;
    }
    return {ibus_keyval_from_name(parts.last().toUtf8().constData()), guint(UsEvdevCode(parts.last())), state};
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
    // A program's field that offers its text, the caret at its end: commits
    // and deletions of surrounding text change it, and it reports itself anew.
    bool fieldOffered = false;
    QString field;

    static void OnCommit(IBusInputContext*, IBusText* text, gpointer data)
    {
        auto* self = static_cast<TestIBus*>(data);
        self->commits << QString::fromUtf8(ibus_text_get_text(text));
        self->field += self->commits.last();
        self->ReportField();
    }
    static void OnDeleteSurrounding(IBusInputContext*, gint offset, guint count, gpointer data)
    {
        auto* self = static_cast<TestIBus*>(data);
        QList<uint> codePoints = self->field.toUcs4();
        const qsizetype start = codePoints.size() + offset;
        if (start >= 0 && start + qsizetype(count) <= codePoints.size())
            codePoints.remove(start, count);
        self->field = QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), codePoints.size());
        self->ReportField();
    }

    void ReportField()
    {
        if (!fieldOffered)
            return;
        const guint caret = guint(field.toUcs4().size());
        ibus_input_context_set_surrounding_text(context, ibus_text_new_from_string(field.toUtf8().constData()), caret,
                                                caret);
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

    // A new focused input context that shows a preedit, under the engine
    // named; with surrounding, one that offers its text.
    void OpenContext(const QString& engine, bool surrounding = false)
    {
        context = ibus_bus_create_input_context(bus, "tst_ibus");
        QVERIFY(context);
        g_signal_connect(context, "commit-text", G_CALLBACK(OnCommit), this);
        g_signal_connect(context, "update-preedit-text", G_CALLBACK(OnPreedit), this);
        g_signal_connect(context, "hide-preedit-text", G_CALLBACK(OnHidePreedit), this);
        g_signal_connect(context, "delete-surrounding-text", G_CALLBACK(OnDeleteSurrounding), this);
        fieldOffered = surrounding;
        field.clear();
        ibus_input_context_set_capabilities(context, IBUS_CAP_PREEDIT_TEXT | IBUS_CAP_FOCUS
                                                         | (surrounding ? IBUS_CAP_SURROUNDING_TEXT : 0));
        ibus_input_context_focus_in(context);
        ibus_input_context_set_engine(context, engine.toUtf8().constData());
        // The daemon starts the engine program the first time; the engine
        // answers keys once it is there.
        QVERIFY2(WaitForEngine(engine), "the engine did not start");
        commits.clear();
        preedit.clear();
        field.clear();
    }

    // Whether the context runs the engine named; waits while the daemon
    // starts the engine program.
    bool WaitForEngine(const QString& engine)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            IBusEngineDesc* desc = ibus_input_context_get_engine(context);
            if (desc && engine == QString::fromUtf8(ibus_engine_desc_get_name(desc))) {
                // A key through to the engine: it has its name and is ready.
                Barrier();
                return true;
            }
            g_main_context_iteration(nullptr, FALSE);
            QThread::msleep(20);
        }
        return false;
    }

    bool HasEngine(const QString& name)
    {
        bool found = false;
        GList* engines = ibus_bus_list_engines(bus);
        for (GList* item = engines; item; item = item->next) {
            found = found || name == QString::fromUtf8(ibus_engine_desc_get_name(IBUS_ENGINE_DESC(item->data)));
            g_object_unref(item->data);
        }
        g_list_free(engines);
        return found;
    }

    // A key that changes nothing (Shift pressed and let go): once its reply is
    // in, everything the engine sent before has arrived.
    void Barrier() { Type(QStringLiteral("Shift_L")); }

    bool Type(const QString& keys)
    {
        bool taken = false;
        for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts)) {
            const NamedKey key = KeyNamed(name);
            taken = ibus_input_context_process_key_event(context, key.keyval, key.keycode, key.state);
            ibus_input_context_process_key_event(context, key.keyval, key.keycode, key.state | IBUS_RELEASE_MASK);
            // The field changes and reports itself before the next key.
            Drain();
        }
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
        // Ours, and IBus's own keyboard-layout engines (IBus "off" for Batak).
        qputenv("IBUS_COMPONENT_PATH", MIRONG_IBUS_COMPONENT_DIR ":/usr/share/ibus/component");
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
    // commit the word, once; in a program that shows the preedit itself and
    // in one that leaves it to IBus.
    void focusOutAndResetCommit_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("preeditShown");
        for (const bool shown : {true, false}) {
            const char* where = shown ? "" : ", preedit not shown";
            QTest::addRow("focus out%s", where) << "focus out" << shown;
            QTest::addRow("reset%s", where) << "reset" << shown;
            QTest::addRow("other engine%s", where) << "other engine" << shown;
            QTest::addRow("keyboard layout alone%s", where) << "keyboard layout" << shown;
        }
    }
    void focusOutAndResetCommit()
    {
        QFETCH(QString, event);
        QFETCH(bool, preeditShown);
        if (event == QLatin1String("keyboard layout") && !HasEngine(QStringLiteral("xkb:us::eng")))
            QSKIP("IBus's keyboard-layout engines (ibus-engine-simple) are not installed");
        OpenContext(QStringLiteral("mirong-phonetic-toba"));
        if (!preeditShown)
            ibus_input_context_set_capabilities(context, IBUS_CAP_FOCUS);
        Type(QStringLiteral("b a"));
        if (preeditShown)
            QCOMPARE(preedit, ImUnits({0x1BC5}));
        if (event == QLatin1String("reset")) {
            ibus_input_context_reset(context);
        } else if (event == QLatin1String("focus out")) {
            ibus_input_context_focus_out(context);
            // Straight back: nothing of the word may come again.
            ibus_input_context_focus_in(context);
        } else {
            const QString other = event == QLatin1String("keyboard layout") ? QStringLiteral("xkb:us::eng")
                                                                           : QStringLiteral("mirong-keys");
            ibus_input_context_set_engine(context, other.toUtf8().constData());
            QVERIFY(WaitForEngine(other));
        }
        Barrier();
        QCOMPARE(commits, QStringList{ImUnits({0x1BC5})});
        QCOMPARE(preedit, QString());
        // The next word starts afresh, in the same place.
        Type(QStringLiteral("space"));
        QCOMPARE(commits, QStringList{ImUnits({0x1BC5})});
    }

    // The rules read the text the program offers before the caret, as the
    // window's rules do (tests/inputmethodtable.h); without it, the preedit alone.
    void surroundingText_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("preedit");
        for (const SurroundingRow& row : SurroundingTable())
            QTest::newRow(row.name) << row.inputMethod << row.offered << row.before << row.keys << row.text
                                    << row.preedit;
    }
    void surroundingText()
    {
        QFETCH(QString, engine);
        QFETCH(bool, offered);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, preedit);
        OpenContext(engine, offered);
        // The engine asks for the text with each key; the program sends it
        // from then on. Keys reach the engine once the daemon has made it.
        for (int key = 0; offered && !ibus_input_context_needs_surrounding_text(context) && key < 1000; ++key)
            Barrier();
        QVERIFY(!offered || ibus_input_context_needs_surrounding_text(context));
        field = before;
        ReportField();
        Type(keys);
        Barrier();
        QCOMPARE(field, text);
        QCOMPARE(this->preedit, preedit);
    }

    // A word typed straight into the text, interrupted and continued: the
    // field reports its text only when it changes (IBus's own library sends
    // nothing that it sent before), so after the interruption the engine
    // reads what IBus last heard of it.
    void interruptedWordContinues_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("interruption");
        QTest::addColumn<QString>("begun");
        QTest::addColumn<QString>("continued");
        QTest::addColumn<QString>("word");
        for (const char* interruption : {"focus away and back", "other engine and back", "reset"}) {
            for (const ContinuedWordRow& row : ContinuedWordTable())
                QTest::addRow("%s, %s", row.name, interruption)
                    << row.inputMethod << interruption << row.begun << row.continued << row.word;
        }
    }
    void interruptedWordContinues()
    {
        QFETCH(QString, engine);
        QFETCH(QString, interruption);
        QFETCH(QString, begun);
        QFETCH(QString, continued);
        QFETCH(QString, word);
        OpenContext(engine, true);
        for (int key = 0; !ibus_input_context_needs_surrounding_text(context) && key < 1000; ++key)
            Barrier();
        QVERIFY(ibus_input_context_needs_surrounding_text(context));
        field = QStringLiteral("x ");
        ReportField();
        Type(begun);
        if (interruption == QLatin1String("focus away and back")) {
            ibus_input_context_focus_out(context);
            ibus_input_context_focus_in(context);
        } else if (interruption == QLatin1String("other engine and back")) {
            ibus_input_context_set_engine(context, "mirong-keys");
            QVERIFY(WaitForEngine(QStringLiteral("mirong-keys")));
            ibus_input_context_set_engine(context, engine.toUtf8().constData());
            QVERIFY(WaitForEngine(engine));
        } else {
            ibus_input_context_reset(context);
        }
        ReportField();
        Type(continued);
        Barrier();
        QCOMPARE(field, QStringLiteral("x ") + word);
        QCOMPARE(preedit, QString());
    }

    // Every style the engine has is an engine of the component: mirong-<setting>.
    void enginesOfTheComponent()
    {
        QStringList names;
        GList* engines = ibus_bus_list_engines(bus);
        for (GList* item = engines; item; item = item->next) {
            names << QString::fromUtf8(ibus_engine_desc_get_name(IBUS_ENGINE_DESC(item->data)));
            g_object_unref(item->data);
        }
        g_list_free(engines);
        for (const TypingStyleRow& row : kTypingStyles) {
            const QString name = QString::fromStdString(InputMethodOf(row.style));
            QVERIFY2(names.contains(name), qPrintable(name));
        }
        // Neither framework forces a layout: the phonetic styles read the
        // character typed, whatever the layout.
        engines = ibus_bus_list_engines(bus);
        for (GList* item = engines; item; item = item->next) {
            IBusEngineDesc* desc = IBUS_ENGINE_DESC(item->data);
            if (QString::fromUtf8(ibus_engine_desc_get_name(desc)).startsWith(QLatin1String("mirong-")))
                QCOMPARE(QString::fromUtf8(ibus_engine_desc_get_layout(desc)), QStringLiteral("default"));
            g_object_unref(item->data);
        }
        g_list_free(engines);
    }
};

QTEST_GUILESS_MAIN(TestIBus)
#include "tst_ibus.moc"
