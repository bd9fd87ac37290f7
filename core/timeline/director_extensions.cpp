/*
 * Starts a timeline and waits in a routine for its end, by polling the player.
 */
#include "core/timeline/director_extensions.h"

using namespace engine;

namespace Brackenloft::Core::DirectorExtensions {

Routine PlayRoutine(Ref<TimelinePlayer> director)
{
    director->Play();
    // A pause at 2.5 seconds keeps waiting, as the time is not 0; a destroyed player ends the
    // wait.
    co_await Until([director] { return !director || (!director->IsPlaying() && director->Time() == 0); });
}

} // namespace Brackenloft::Core::DirectorExtensions
