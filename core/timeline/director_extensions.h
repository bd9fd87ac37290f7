#pragma once

#include "engine/animation/timeline_player.h"

namespace Brackenloft::Core::DirectorExtensions {

/// Plays the timeline and waits until it has stopped; a pause does not end the wait.
engine::Routine PlayRoutine(engine::Ref<engine::TimelinePlayer> director);

} // namespace Brackenloft::Core::DirectorExtensions
