/*
 * Enters the animation types in the registry it is given: clips, controllers, animators and
 * constraints in one call, the timeline's asset types and its player in the other.
 */
#include "engine/animation/register_types.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/animation/timeline.h"
#include "engine/animation/timeline_player.h"
#include "engine/scene/type_registry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types)
{
    types.Add<AnimationClip, Animation, AnimatorController, Animator, PositionConstraint, RotationConstraint>();
    types.Add<Timeline, TimelineTrack, TimelineMarker, TimelinePlayer>();
}

} // namespace engine
