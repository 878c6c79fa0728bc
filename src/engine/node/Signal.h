#pragma once
// Signal lives in the engine's base now (engine/Signal.h), where routines can await it;
// this name stays for the screens that include it from here.
#include "engine/Signal.h"
