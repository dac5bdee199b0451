#pragma once
// The IBus engine, one type for every typing style: the engine program
// serves it to ibus-daemon, and the tests serve it on a connection of their
// own.

#include <ibus.h>

GType mirong_engine_get_type();

// An engine in the style its name gives ("mirong-phonetic-toba"), serving
// the object path on the connection.
IBusEngine* NewMirongEngine(GDBusConnection* connection, const char* name, const char* objectPath);
