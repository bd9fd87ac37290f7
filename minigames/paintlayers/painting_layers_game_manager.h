#pragma once

#include "minigames/paintlayers/paint_game.h"

/// A blank canvas on which the player's brush reveals a picture, one layer after another.
class PaintingLayersGameManager : public PaintGame {
public:
    void GoToNextLayer();
    void ClearBlendMask();
    void DrawBrush(const engine::Bounds& bounds, engine::Vec3 worldHit);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void PaintAt(const engine::PointerHit& hit) override;
    void EndStroke() override;

    engine::AssetRef<engine::Material> _canvasMaterial;
    std::vector<uint8_t> _blendMaskPixelData;
    bool _puzzleCompleted = false;
};
