#pragma once
// How commands reach the window's keys by their component names.

#include <functional>
#include <string_view>

class TButton;

using KeyLookup = std::function<TButton*(std::string_view name)>;
