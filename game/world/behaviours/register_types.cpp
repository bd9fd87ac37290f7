/*
 * Adds component types to the registry it is handed, several at a time as template arguments, so a
 * misspelt name fails to compile. A new behaviour that authored data should be able to name needs
 * an entry in one of these lists and its header among the includes.
 */
#include "game/world/behaviours/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/world/behaviours/arm.h"
#include "game/world/behaviours/debug_loggers.h"
#include "game/world/behaviours/draggable_2d.h"
#include "game/world/behaviours/event_relays.h"
#include "game/world/behaviours/gazes.h"
#include "game/world/behaviours/object_switches.h"
#include "game/world/behaviours/oscillators.h"
#include "game/world/behaviours/pointillize_effect.h"
#include "game/world/behaviours/scene_tweens.h"
#include "game/world/behaviours/size_matchers.h"
#include "game/world/behaviours/value_setters.h"

void RegisterBehaviourTypes(engine::TypeRegistry& types)
{
    types.Add<RotateZBetweenMinMax, PosXBetweenMinMax, StillLife_Fan, Arm, Draggable2D, PointillizeTest>();
    types.Add<Pupil, SpriteLookAtTarget1D, TavrelCrowdControl, RandomFlipSpriteX>();
    // ViewportAnchorAnimData is not listed, as it is a plain struct held by ViewportAnchorAnimator
    // and not a component.
    types.Add<RandomIntervalTweenReplay, AnimateFloat, FollowPathTween, ViewportAnchorAnimator, SetSpriteColorHelper>();
    types.Add<ToggleEvents, DelayedEvent, DebugLog, DebugLogDesiredTextureMemory>();
    types.Add<ToggleSceneObjectActive, SwitchSceneObjectActive, ReActivateSceneObject, ActiveConstraint, AutoHide,
              SensitiveContentVisibility, Notebook>();
    types.Add<AnimatorHelpers, AnimatorSetRandomFloatOnCreated, SetLocalPositionHelper, SetRectTransSizeDeltaHelper,
              SetShaderVectorHelper>();
    // Only the concrete matchers are listed: their base has a pure virtual Match and cannot be
    // created by itself.
    types.Add<MatchBoxColliderSizeToSpriteSize, MatchScaleToSpriteSize>();
}
