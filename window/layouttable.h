#pragma once
// The window's layout is data both front ends read: it lives in the core.
#include "core/script/layouttable.h"
