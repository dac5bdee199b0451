#pragma once
// A few checks for the tests of the core, which link no Qt and so no QTest:
// each failed check prints where and in which case, and main returns the
// number of failures.

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

namespace check {

inline int failures = 0;
inline std::string currentCase;

// Names the row of a table the checks below belong to.
struct Case {
    explicit Case(std::string name) { currentCase = std::move(name); }
    ~Case() { currentCase.clear(); }
};

inline std::string Shown(std::u16string_view text)
{
    std::ostringstream out;
    out << "u\"";
    for (char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7F && unit != u'\\' && unit != u'"')
            out << char(unit);
        else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(unit));
            out << escaped;
        }
    }
    out << '"';
    return out.str();
}
inline std::string Shown(std::string_view bytes)
{
    std::ostringstream out;
    out << '"';
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"')
            out << c;
        else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(byte));
            out << escaped;
        }
    }
    out << '"';
    return out.str();
}
inline std::string Shown(const std::u16string& text) { return Shown(std::u16string_view(text)); }
inline std::string Shown(const std::string& bytes) { return Shown(std::string_view(bytes)); }
inline std::string Shown(const char* bytes) { return Shown(std::string_view(bytes)); }
inline std::string Shown(bool value) { return value ? "true" : "false"; }
template <typename T>
std::string Shown(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<long long>(value));
    else if constexpr (std::is_arithmetic_v<T>)
        return std::to_string(value);
    else
        return "(value)";
}

inline void Fail(const char* file, int line, const std::string& what)
{
    ++failures;
    std::fprintf(stderr, "FAIL %s:%d%s%s: %s\n", file, line, currentCase.empty() ? "" : " in ",
                 currentCase.c_str(), what.c_str());
}

template <typename A, typename B>
void Equal(const A& actual, const B& expected, const char* actualText, const char* file, int line)
{
    if (!(actual == expected))
        Fail(file, line, std::string(actualText) + " is " + Shown(actual) + ", expected " + Shown(expected));
}

// "[case] condition: what", built front to back. Put before a string
// ("[" + std::string(name)), the one-character literal makes GCC 12 at -O3
// warn wrongly that the copy overlaps itself (-Wrestrict, GCC bug 105651).
inline std::string CaseFailure(std::string_view caseName, std::string_view condition, std::string_view what)
{
    std::string text = "[";
    text.append(caseName).append("] ").append(condition).append(": ").append(what);
    return text;
}

inline int Result()
{
    if (failures == 0)
        std::printf("all checks passed\n");
    return failures == 0 ? 0 : 1;
}

} // namespace check

#define CHECK(condition)                                                                                              \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            check::Fail(__FILE__, __LINE__, #condition);                                                               \
    } while (false)
#define CHECK_EQ(actual, expected) check::Equal((actual), (expected), #actual, __FILE__, __LINE__)

// Checks a condition of the case named; `what` says what was found instead.
#define CHECK_CASE(caseName, condition, what)                                                                         \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            check::Fail(__FILE__, __LINE__, check::CaseFailure((caseName), #condition, (what)));                       \
    } while (false)
