// The IBus engine program: one IBus engine per typing style. IBus starts it
// from the component file with --ibus; without that argument it registers
// its own component, for a daemon started by hand or by a test.

#include "core/typing/inputmethodfront.h"
#include "ibus/mirongibusengine.h"

#include <string>
#include <string_view>

namespace {
// Runs when IBus asks the factory for an engine; the name it passes is one of those main added,
// and the new engine goes back to the factory.
IBusEngine* CreateEngine(IBusFactory* factory, const gchar* name, gpointer)
{
    // Each engine needs a D-Bus object path of its own, so the counter outlives the call; the
    // first path ends in 1.
    static guint serial = 0;
    gchar* path = g_strdup_printf("/org/freedesktop/IBus/Engine/Mirong/%u", ++serial);
    IBusEngine* engine = NewMirongEngine(ibus_service_get_connection(IBUS_SERVICE(factory)), name, path);
    g_free(path);
    return engine;
}
} // namespace

int main(int argc, char* argv[])
{
    ibus_init();
    IBusBus* bus = ibus_bus_new();
    // Everything below works through the bus connection, so a missing daemon ends the program here
    // with status 1.
    if (!ibus_bus_is_connected(bus)) {
        g_printerr("mirong-ibus-engine: no IBus daemon to connect to\n");
        return 1;
    }
    // When the daemon goes away this ends ibus_main, and the process exits with it.
    g_signal_connect(bus, "disconnected", G_CALLBACK(ibus_quit), nullptr);
    IBusFactory* factory = ibus_factory_new(ibus_bus_get_connection(bus));
    // The handler and the engine names are in place before the program announces itself on the
    // bus, so a request for an engine finds them ready.
    g_signal_connect(factory, "create-engine", G_CALLBACK(CreateEngine), nullptr);
    for (const TypingStyleRow& row : kTypingStyles)
        ibus_factory_add_engine(factory, InputMethodOf(row.style).c_str(), mirong_engine_get_type());
    const bool startedByIBus = argc > 1 && std::string_view(argv[1]) == "--ibus";
    // The component file has already described the engines, so claiming the bus name is enough.
    if (startedByIBus) {
        ibus_bus_request_name(bus, "org.freedesktop.IBus.Mirong", 0);
    } else {
        IBusComponent* component = ibus_component_new("org.freedesktop.IBus.Mirong", "Batak input methods of Mirong",
                                                      MIRONG_VERSION, "", "the Mirong developers", "", "",
                                                      MIRONG_INPUT_METHOD_TEXT_DOMAIN);
        // The names must be the ones given to the factory above, since IBus requests an engine by
        // the name described here.
        for (const TypingStyleRow& row : kTypingStyles) {
            const std::string name = InputMethodOf(row.style);
            ibus_component_add_engine(component, ibus_engine_desc_new(name.c_str(), name.c_str(), "", "", "", "",
                                                                      "", "default"));
        }
        ibus_bus_register_component(bus, component);
    }
    // Blocks, serving requests, until ibus_quit is called.
    ibus_main();
    return 0;
}
