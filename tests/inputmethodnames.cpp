// Prints the name of the input method each typing style of the engine must
// have in both frameworks, one a line: what the install and package tests
// expect to find, taken from the engine rather than from the build's lists.

#include "core/typing/inputmethodfront.h"

#include <cstdio>

int main()
{
    for (const TypingStyleRow& row : kTypingStyles)
        std::printf("%s\n", InputMethodOf(row.style).c_str());
    return 0;
}
