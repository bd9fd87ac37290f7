#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"

/// Moves a figure round a loop of waypoints, with its sprite facing the way that it goes.
class PatrolPath2D : public engine::Component {
public:
    static void Describe(engine::Type<PatrolPath2D>& type);

protected:
    void OnCreated() override { _spriteRenderer = GetComponent<engine::SpriteRenderer>(); }
    void OnStarted() override;

private:
    engine::Routine Patrol();

    std::vector<engine::Ref<engine::SceneObject>> _waypoints;
    bool _startOnStart = true;
    float _speed = 1;
    engine::Ease _ease = engine::Ease::Unset;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    /// The sprite is drawn facing right.
    bool _defaultRight = true;
};
