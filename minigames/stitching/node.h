#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

class OneStrokePuzzle;

/// One hole of a stitching puzzle. It looks open or patched, and tells its puzzle when the token enters it.
class Node : public engine::Component, public engine::ITriggerListener2D {
public:
    static void Describe(engine::Type<Node>& type);

    void JoinPuzzle(OneStrokePuzzle& puzzle);
    void CreateHole();
    void AddOrChangeMask(engine::AssetRef<engine::Sprite> sprite);
    void PatchHole();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Positions in the puzzle's list of nodes.
    std::vector<int> neighboursIndex;
    /// Empty until the puzzle is built.
    engine::Ref<OneStrokePuzzle> oneStrokePuzzle;
    engine::AssetRef<engine::Sprite> openTexture;
    engine::AssetRef<engine::Sprite> openHoleMaskTexture;
    engine::AssetRef<engine::Sprite> patchedTexture;

protected:
    void OnCreated() override;

private:
    void TakeSpriteRenderer();
    void Swell();

    engine::Ref<engine::SceneObject> _mask;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Tween _swell;
    engine::Vec3 _restScale{1};
};
