#pragma once

#include "engine/render/sprite_renderer.h"

/// The base of components that fit something to a sprite's size, once or in every frame.
class SpriteSizeMatcher : public engine::Component {
public:
    static void Describe(engine::Type<SpriteSizeMatcher>& type);

protected:
    void OnStarted() override { Match(_offset); }
    void OnUpdate() override;

    /// `offset` is to be added to the sprite's size.
    virtual void Match(engine::Vec2 offset) = 0;

private:
    bool _updateEachFrame = false;
    engine::Vec2 _offset{0};
};

/// Fits its object's box collider to its object's sprite.
class MatchBoxColliderSizeToSpriteSize : public SpriteSizeMatcher {
public:
    static void Describe(engine::Type<MatchBoxColliderSizeToSpriteSize>& type);

private:
    void Match(engine::Vec2 offset) override;

    float _colliderZ = 0.1F;
};

/// Scales its object, taken to be one unit large, to another's sprite.
class MatchScaleToSpriteSize : public SpriteSizeMatcher {
public:
    static void Describe(engine::Type<MatchScaleToSpriteSize>& type);

private:
    void Match(engine::Vec2 offset) override;

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    float _scaleZ = 0.1F;
};
