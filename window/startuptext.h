#pragma once
// The start-up text is data both front ends write: it lives in the core.
#include "core/script/startuptext.h"
