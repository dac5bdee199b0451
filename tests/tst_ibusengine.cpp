// The IBus engine's own answers to what ibus-daemon asks of it. The engine
// object serves one end of a socket pair (a peer-to-peer D-Bus connection);
// the test calls its methods on the other end in the order the daemon does
// and reads the signals it sends. Through a daemon some of them never reach a
// program: the daemon stops listening to an engine it switches away from
// before it disables it, so whether the engine still commits the word then is
// only seen here.

#include "ibus/mirongibusengine.h"
#include "inputmethodtable.h"

#include <QTest>

#include <sys/socket.h>

namespace {
constexpr const char* kEnginePath = "/org/freedesktop/IBus/Engine/1";
constexpr const char* kEngineInterface = "org.freedesktop.IBus.Engine";
constexpr const char* kContextPath = "/org/freedesktop/IBus/InputContext_1";
// How Qt's own IBus module names its input contexts; GTK's say "gtk3-im".
constexpr const char* kQtClient = "QIBusInputContext";

void Drain()
{
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

struct Connecting {
    GDBusConnection* connection = nullptr;
    bool done = false;
};

void OnConnected(GObject*, GAsyncResult* result, gpointer data)
{
    auto* connecting = static_cast<Connecting*>(data);
    GError* error = nullptr;
    connecting->connection = g_dbus_connection_new_finish(result, &error);
    if (error) {
        qWarning("%s", error->message);
        g_error_free(error);
    }
    connecting->done = true;
}

GIOStream* StreamOf(int fd)
{
    GSocket* socket = g_socket_new_from_fd(fd, nullptr);
    if (!socket)
        return nullptr;
    GIOStream* stream = G_IO_STREAM(g_socket_connection_factory_create_connection(socket));
    g_object_unref(socket);
    return stream;
}
} // namespace

class TestIBusEngine : public QObject {
    Q_OBJECT

    GDBusConnection* engineEnd = nullptr;
    GDBusConnection* daemonEnd = nullptr;
    IBusEngine* engine = nullptr;
    guint subscription = 0;
    QStringList commits;
    QString preedit;
    int textRequests = 0;

    static void OnSignal(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name,
                         GVariant* parameters, gpointer data)
    {
        auto* self = static_cast<TestIBusEngine*>(data);
        const std::string_view signal = name;
        if (signal == "CommitText" || signal == "UpdatePreeditText") {
            GVariant* serialized = g_variant_get_child_value(parameters, 0);
            GVariant* inner = g_variant_get_variant(serialized);
            IBusText* text = IBUS_TEXT(ibus_serializable_deserialize(inner));
            const QString utf8 = QString::fromUtf8(ibus_text_get_text(text));
            g_object_unref(g_object_ref_sink(text));
            g_variant_unref(inner);
            g_variant_unref(serialized);
            if (signal == "CommitText") {
                self->commits << utf8;
            } else {
                gboolean visible = FALSE;
                g_variant_get_child(parameters, 2, "b", &visible);
                self->preedit = visible ? utf8 : QString();
            }
        } else if (signal == "HidePreeditText") {
            self->preedit.clear();
        } else if (signal == "RequireSurroundingText") {
            ++self->textRequests;
        }
    }

    // Calls the engine's method as the daemon does and waits for its reply;
    // what the engine sent before the reply has arrived by then.
    GVariant* Call(const char* method, GVariant* arguments = nullptr)
    {
        struct Reply {
            GVariant* value = nullptr;
            bool done = false;
        } reply;
        g_dbus_connection_call(
            daemonEnd, nullptr, kEnginePath, kEngineInterface, method, arguments, nullptr, G_DBUS_CALL_FLAGS_NONE,
            5000, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                auto* reply = static_cast<Reply*>(data);
                GError* error = nullptr;
                reply->value = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
                if (error) {
                    qWarning("%s", error->message);
                    g_error_free(error);
                }
                reply->done = true;
            },
            &reply);
        while (!reply.done)
            g_main_context_iteration(nullptr, TRUE);
        Drain();
        return reply.value;
    }

    void CallAndForget(const char* method, GVariant* arguments = nullptr)
    {
        if (GVariant* value = Call(method, arguments))
            g_variant_unref(value);
    }

    // Presses and lets go of the keys (keysym names of a US keyboard).
    void Type(const QString& keys)
    {
        for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts)) {
            const guint keyval = ibus_keyval_from_name(name.toUtf8().constData());
            const guint keycode = guint(UsEvdevCode(name));
            CallAndForget("ProcessKeyEvent", g_variant_new("(uuu)", keyval, keycode, 0u));
            CallAndForget("ProcessKeyEvent", g_variant_new("(uuu)", keyval, keycode, guint(IBUS_RELEASE_MASK)));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        ibus_init();
        int fds[2];
        QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        GIOStream* engineStream = StreamOf(fds[0]);
        GIOStream* daemonStream = StreamOf(fds[1]);
        QVERIFY(engineStream && daemonStream);
        // Both ends authenticate at once: neither may wait for the other.
        Connecting engineSide, daemonSide;
        gchar* guid = g_dbus_generate_guid();
        g_dbus_connection_new(engineStream, guid,
                              GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_SERVER
                                                   | G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_ALLOW_ANONYMOUS),
                              nullptr, nullptr, OnConnected, &engineSide);
        g_dbus_connection_new(daemonStream, nullptr, G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT, nullptr, nullptr,
                              OnConnected, &daemonSide);
        while (!engineSide.done || !daemonSide.done)
            g_main_context_iteration(nullptr, TRUE);
        g_free(guid);
        g_object_unref(engineStream);
        g_object_unref(daemonStream);
        engineEnd = engineSide.connection;
        daemonEnd = daemonSide.connection;
        QVERIFY(engineEnd && daemonEnd);
        subscription = g_dbus_connection_signal_subscribe(daemonEnd, nullptr, kEngineInterface, nullptr, kEnginePath,
                                                          nullptr, G_DBUS_SIGNAL_FLAGS_NONE, OnSignal, this, nullptr);
    }

    void init()
    {
        engine = NewMirongEngine(engineEnd, "mirong-phonetic-toba", kEnginePath);
        QVERIFY(engine);
        commits.clear();
        preedit.clear();
        textRequests = 0;
    }

    void cleanup()
    {
        if (engine) {
            ibus_object_destroy(IBUS_OBJECT(engine));
            g_object_unref(engine);
            engine = nullptr;
        }
        Drain();
    }

    void cleanupTestCase()
    {
        if (subscription)
            g_dbus_connection_signal_unsubscribe(daemonEnd, subscription);
        for (GDBusConnection* connection : {daemonEnd, engineEnd}) {
            if (connection) {
                g_dbus_connection_close_sync(connection, nullptr, nullptr);
                g_object_unref(connection);
            }
        }
    }

    // What the engine commits itself while the word "ba" is in the preedit,
    // for each thing the daemon asks of it. Switching engines or switching
    // IBus off disables the engine, in a focused field maybe after taking the
    // focus away. A program that is not Qt's has the word committed by its
    // module or the daemon when the focus leaves, so the engine must not add
    // a second copy; Qt's module drops the preedit it shows (CLEAR mode), so
    // the engine commits the word when it is disabled.
    // Switched away and back, the engine asks the program for its text once
    // the daemon has told it what the program offers (after focusing and
    // enabling it), so that the program sends it again before the next key:
    // IBus forgets it over the switch, and a word continued there would
    // start afresh.
    void aSwitchBackAsksForTheProgramText()
    {
        const guint offersText = IBUS_CAP_PREEDIT_TEXT | IBUS_CAP_FOCUS | IBUS_CAP_SURROUNDING_TEXT;
        const auto switchTo = [&] {
            CallAndForget("FocusInId", g_variant_new("(ss)", kContextPath, kQtClient));
            CallAndForget("Enable");
            CallAndForget("SetCapabilities", g_variant_new("(u)", offersText));
        };
        switchTo();
        QVERIFY(textRequests > 0);
        CallAndForget("SetSurroundingText",
                      g_variant_new("(vuu)", ibus_serializable_serialize(IBUS_SERIALIZABLE(ibus_text_new_from_string("x"))),
                                    1u, 1u));
        Type(QStringLiteral("h o r"));
        CallAndForget("Disable");
        // The engine switched back to hears of the capabilities only after it
        // is focused and enabled; until then it knows of none.
        CallAndForget("SetCapabilities", g_variant_new("(u)", 0u));
        textRequests = 0;
        switchTo();
        QCOMPARE(textRequests, 1);
    }

    void committedByTheEngine_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("committed");
        // And once a space has ended the next word.
        QTest::addColumn<QStringList>("committedAtLast");
        const QString qt = QString::fromLatin1(kQtClient), gtk = QStringLiteral("gtk3-im");
        const QStringList ba{ImUnits({0x1BC5})};
        QTest::newRow("Qt, switched away") << qt << QStringList{"FocusOutId", "Disable"} << ba << ba;
        QTest::newRow("Qt, disabled") << qt << QStringList{"Disable"} << ba << ba;
        // The word comes back with the focus, and the space commits it.
        QTest::newRow("Qt, focus out and back") << qt << QStringList{"FocusOutId", "FocusInId"} << QStringList{}
                                                << ba;
        QTest::newRow("Qt, reset") << qt << QStringList{"Reset"} << QStringList{} << QStringList{};
        QTest::newRow("GTK, switched away") << gtk << QStringList{"FocusOutId", "Disable"} << QStringList{}
                                            << QStringList{};
        QTest::newRow("GTK, disabled") << gtk << QStringList{"Disable"} << ba << ba;
    }
    void committedByTheEngine()
    {
        QFETCH(QString, client);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, committed);
        QFETCH(QStringList, committedAtLast);
        const QByteArray clientName = client.toUtf8();
        const auto focusIn = [&] {
            CallAndForget("FocusInId", g_variant_new("(ss)", kContextPath, clientName.constData()));
        };
        CallAndForget("SetCapabilities", g_variant_new("(u)", guint(IBUS_CAP_PREEDIT_TEXT | IBUS_CAP_FOCUS)));
        CallAndForget("Enable");
        focusIn();
        Type(QStringLiteral("b a"));
        QCOMPARE(commits, QStringList());
        QCOMPARE(preedit, ImUnits({0x1BC5}));
        for (const QString& call : calls) {
            if (call == QLatin1String("FocusInId"))
                focusIn();
            else if (call == QLatin1String("FocusOutId"))
                CallAndForget("FocusOutId", g_variant_new("(s)", kContextPath));
            else
                CallAndForget(call.toUtf8().constData());
        }
        QCOMPARE(commits, committed);
        // Nothing of "ba" comes again.
        if (calls.last() == QLatin1String("Disable"))
            CallAndForget("Enable");
        focusIn();
        Type(QStringLiteral("space"));
        QCOMPARE(commits, committedAtLast);
    }
};

QTEST_GUILESS_MAIN(TestIBusEngine)
#include "tst_ibusengine.moc"
