#pragma once

#include "minigames/paintlayers/paint_game.h"

/// Each press lays a cut-out of a layer's picture on the canvas at the pointer, and the stroke paints it free.
/// One that is finished stays, and the next press brings the next layer's. After the last it takes no more strokes.
class DrawCutoutManager : public PaintGame {
public:
    static void Describe(engine::Type<DrawCutoutManager>& type);

    void OnCutoutSelect(int cutoutIndex);
    void SetCutout_Debug(int index) { OnCutoutSelect(index); }
    void CreateBlendMaskForCutout();
    engine::SceneObject& CreateCutoutQuad(int cutoutIndex);
    void DrawBrush(int pixelX, int pixelY);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    bool BeginStroke(const engine::PointerHit& hit) override;
    void PaintAt(const engine::PointerHit& hit) override;
    void EndStroke() override;
    /// Moves the cut-out as little as it takes to lie wholly on the canvas.
    void PlaceCutoutAt(engine::Vec3 point) const;

    engine::AssetRef<engine::Material> _cutoutMaterial;
    int _currentCutoutIndex = -1;
    bool _cutoutCompleted = false;
    bool _firstTimeDownForCutout = true;
    engine::Ref<engine::SceneObject> _currentCutoutGO;
    engine::Vec2Int _currentCutoutResolution{0};
    bool _puzzleCompleted = false;
};
