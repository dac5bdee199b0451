// The text-file decoder on any bytes: no crash, no leak, no undefined
// behaviour; and a text it reads, written back in its format, reads back as
// the same text and format. Windows-1252 reads any bytes without a NUL.

#include "core/document/textcodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DecodedText decoded = DecodeTextFile(bytes);
    if (!decoded.error) {
        if (FindUnpairedSurrogate(decoded.text))
            std::abort(); // a text read from a file can always be saved
        const DecodedText again = DecodeTextFile(EncodeTextFile(decoded.text, decoded.format));
        if (again.error || again.text != decoded.text || again.format.encoding != decoded.format.encoding
            || again.format.byteOrderMark != decoded.format.byteOrderMark
            || again.format.lineBreak != decoded.format.lineBreak)
            std::abort();
    } else if (decoded.error->byteOffset >= size && size > 0) {
        std::abort(); // an offset names a byte of the file
    }
    const DecodedText legacy = DecodeWindows1252(bytes);
    if (legacy.error.has_value() != (bytes.find('\0') != std::string_view::npos))
        std::abort();
    return 0;
}
