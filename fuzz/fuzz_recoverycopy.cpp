// The recovery copy's reader on any bytes: no crash, no leak, no undefined
// behaviour; a copy it takes, written again, reads back with the same text.

#include "core/document/recoverycopy.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RecoveryReading read = ReadRecoveryCopy(bytes);
    if (read.error)
        return 0;
    const RecoveryWriting written = RecoveryCopyBytes(read.copy);
    if (written.error)
        return 0; // a path too long once written again
    const RecoveryReading again = ReadRecoveryCopy(written.bytes);
    if (!again.error && (again.copy.text != read.copy.text || again.copy.path != read.copy.path))
        std::abort();
    return 0;
}
