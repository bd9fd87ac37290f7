#pragma once

/// The frame time, with a pause of its own that only those who ask here obey.
namespace Brackenloft::Core::GameTime {

bool isPaused();
void SetPaused(bool paused);

/// 0 while paused. The engine's time has no scale, so the two are the same.
float deltaTime();
float unscaledDeltaTime();

} // namespace Brackenloft::Core::GameTime
