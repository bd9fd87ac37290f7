#pragma once

#include "core/tweening/tweener_animation_data.h"
#include "engine/scene/scene_object.h"

/// Starts the tweens of one description, leaving ease, delay and loops to the caller.
/// All but the fade first jump to `from`.
namespace Brackenloft::Core::TweenerShared {

engine::Tween MoveWorld(const TweenerAnimationData& data, engine::SceneObject& object);
engine::Tween MoveLocal(const TweenerAnimationData& data, engine::SceneObject& object);
engine::Tween Scale(const TweenerAnimationData& data, engine::SceneObject& object);
/// One tween for each material of each renderer on the object and its active descendants.
std::vector<engine::Tween> Fade(const TweenerAnimationData& data, engine::SceneObject& object);

engine::Tween ScaleUI(const UITweenerAnimationData& data, engine::SceneObject& object);
engine::Tween MoveWorldUI(const UITweenerAnimationData& data, engine::SceneObject& object);

} // namespace Brackenloft::Core::TweenerShared
