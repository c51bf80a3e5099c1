// The program's eight sound effects: each starts its wave file from the
// "sounds" folder beside the program and returns at once. Whether a sound
// plays only while the sound switch is on is the caller's decision.
#pragma once

#include "buzzers.h"

struct AppContext;

namespace SoundFunctions {
void Play(AppContext &ctx, TimerSound sound);
} // namespace SoundFunctions
