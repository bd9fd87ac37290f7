#pragma once

#include "engine/window/screen.h"

/// Keeps the window as the player chose it, from one run to the next.
namespace ScreenOptions {

/// The stored one if the display still offers it, or else the display's own.
engine::Resolution ChosenResolution();
/// Stores the resolution and takes it on in that mode.
void Choose(engine::Resolution resolution, engine::WindowMode mode);
/// At start-up, once the settings are read. A size that was asked for on the command line stays.
void Restore();

} // namespace ScreenOptions
