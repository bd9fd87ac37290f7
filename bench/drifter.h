#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace bench {

/// Moves its object as the bare loop moves a sprite.
class Drifter : public engine::Component {
public:
    /// Makes that many drifting sprites of this side in pixels, below a new object.
    static engine::SceneObject& MakeCrowd(int count, int side);

private:
    void OnUpdate() override;

    int _index = 0;
    float _unitsPerPixel = 0;
};

/// A sprite of one colour that the main camera shows at this many of its pixels to one of the screen's.
engine::AssetRef<engine::Sprite> MakePlainSprite(engine::Vec2Int size, float shrinkage, bool isOpaque);

} // namespace bench
