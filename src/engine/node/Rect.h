#pragma once
// Rect and Insets live in the engine's base now (engine/Rect.h); this name stays for the
// screens that include it from here.
#include "engine/Rect.h"
