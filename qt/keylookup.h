#pragma once
// How start-up, typing and the commands reach the window's keys.

#include "core/script/components.h"

#include <functional>

class TButton;

using KeyLookup = std::function<TButton&(ComponentId key)>;
