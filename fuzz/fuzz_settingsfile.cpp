// The settings file's reader on any bytes: no crash, no leak, no undefined
// behaviour, and always settings the program can start with.

#include "core/document/settingsfile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SettingsValues values = SettingsValues::Parse({reinterpret_cast<const char*>(data), size});
    const ProgramSettings settings = ProgramSettingsOf(values);
    (void)settings;
    return 0;
}
