#pragma once
// What the user is told when text leaves the program in standard Unicode
// but some of its characters have no standard form: the same words as the
// Qt window's.

#include <string>

// Names each such character (with its count and the keys that write it);
// empty when the text holds none.
std::u16string NoStandardFormMessage(const std::u16string& standardText);
