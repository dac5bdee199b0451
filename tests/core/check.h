#pragma once
// The core's tests link no Qt: a case table, a check that names the failed
// case and what it got, and an exit status that counts the failures.

#include <cstdio>
#include <string>
#include <string_view>

namespace check {
inline int failures = 0;

// Code units as text a terminal shows: ASCII as it is, the rest as \uXXXX.
inline std::string Shown(std::u16string_view text)
{
    std::string shown;
    for (const char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7F) {
            shown += char(unit);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(unit));
            shown += escaped;
        }
    }
    return shown;
}

inline void Fail(const char* file, int line, std::string_view caseName, std::string_view what)
{
    std::fprintf(stderr, "%s:%d: [%.*s] %.*s\n", file, line, int(caseName.size()), caseName.data(), int(what.size()),
                 what.data());
    ++failures;
}

inline int Result(const char* testName)
{
    if (failures == 0)
        std::printf("%s: all cases pass\n", testName);
    else
        std::fprintf(stderr, "%s: %d failed\n", testName, failures);
    return failures == 0 ? 0 : 1;
}
} // namespace check

// Checks a condition of the case named; `what` says what was found instead.
#define CHECK(caseName, condition, what)                                                                          \
    do {                                                                                                           \
        if (!(condition))                                                                                          \
            check::Fail(__FILE__, __LINE__, caseName, std::string(#condition) + ": " + std::string(what));        \
    } while (false)
