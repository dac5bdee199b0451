#pragma once
// How start-up, typing and the commands reach the window's keys.

#include "core/script/components.h"

#include <functional>

class KeyButton;

using KeyLookup = std::function<KeyButton&(ComponentId key)>;
