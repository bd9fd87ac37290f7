/*
 * The base decides when to match, at the start and optionally on each update, and hands its
 * authored offset to the Match of the derived class, which decides what is resized. Derived
 * classes describe the base too, so its fields can be authored on them.
 */
#include "game/world/behaviours/size_matchers.h"

#include "engine/physics/collider_shapes.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

using namespace engine;

void SpriteSizeMatcher::Describe(Type<SpriteSizeMatcher>& type)
{
    type.Field("_updateEachFrame", &SpriteSizeMatcher::_updateEachFrame).Field("_offset", &SpriteSizeMatcher::_offset);
}

void SpriteSizeMatcher::OnUpdate()
{
    if (_updateEachFrame)
        Match(_offset);
}

void MatchBoxColliderSizeToSpriteSize::Describe(Type<MatchBoxColliderSizeToSpriteSize>& type)
{
    type.Base<SpriteSizeMatcher>().Field("_colliderZ", &MatchBoxColliderSizeToSpriteSize::_colliderZ);
}

void MatchBoxColliderSizeToSpriteSize::Match(Vec2 offset)
{
    // A sprite of 2 by 3 with an offset of 0.5 by 0 gives a box of 2.5 by 3; the depth comes from
    // `_colliderZ`, as a sprite has none. Both components must be on this object.
    GetComponent<BoxCollider>()->SetSize({GetComponent<SpriteRenderer>()->Size() + offset, _colliderZ});
}

void MatchScaleToSpriteSize::Describe(Type<MatchScaleToSpriteSize>& type)
{
    type.Base<SpriteSizeMatcher>()
        .Field("_spriteRenderer", &MatchScaleToSpriteSize::_spriteRenderer)
        .Field("_scaleZ", &MatchScaleToSpriteSize::_scaleZ);
}

void MatchScaleToSpriteSize::Match(Vec2 offset)
{
    // The size itself becomes the local scale, so a parent's scale still multiplies it.
    Owner().SetLocalScale({_spriteRenderer->Size() + offset, _scaleZ});
}
