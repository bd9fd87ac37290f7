#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/event_handlers.h"

/// One sitting of a picture that the player reveals by painting.
struct PaintingLayer {
    static void Describe(engine::Type<PaintingLayer>& type);

    /// DXT5, of the first layer's size.
    engine::AssetRef<engine::Texture> solutionTexture;
    /// Alpha8, of the same size. Every pixel that is not 0 belongs to the layer.
    engine::AssetRef<engine::Texture> solutionMask;
    /// Of its cut-out.
    float worldHeight = 0;
};

/// What the two paint games share: layers, brushes, the mask that the strokes fill, and the finished picture.
class PaintGame : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerMoveHandler,
                  public engine::IPointerUpHandler {
public:
    static void Describe(engine::Type<PaintGame>& type);
    /// Clamped to the bounds.
    static engine::Vec2Int WorldSpaceToPixelSpace(engine::Vec3 worldHit, const engine::Bounds& meshBounds,
                                                  engine::Vec2Int textureResolution);

    bool CheckIfLayerCompleted() const;
    void AddSolutionToBottomLayer();
    void ClearBottomLayer();

    void OnPointerDown(const engine::PointerEvent& event) final;
    void OnPointerMove(const engine::PointerEvent& event) final;
    void OnPointerUp(const engine::PointerEvent& event) final;

protected:
    /// False, with an error in the log, when there is no layer to paint.
    bool PrepareTextures();
    /// Makes that layer the one that strokes count toward.
    void SelectLayer(int index);
    void Stamp(engine::Vec2Int pixel, engine::Color color, bool overrideColor, bool additive);
    engine::Vec2Int PaintingSize() const { return {_paintingWidth, _paintingHeight}; }

    std::vector<PaintingLayer> _layers;
    engine::Ref<engine::MeshRenderer> _canvas;
    engine::AssetRef<engine::Shader> _canvasShader;
    engine::AssetRef<engine::Texture> _blendMask;
    engine::AssetRef<engine::Texture> _bottomLayer;
    int _currentLayerIndex = -1;
    bool _puzzleStarted = false;

private:
    /// False refuses the stroke.
    virtual bool BeginStroke(const engine::PointerHit& /*hit*/) { return true; }
    virtual void PaintAt(const engine::PointerHit& hit) = 0;
    virtual void EndStroke() = 0;

    bool _painting = false;
    /// The finger or button that is painting. The others are ignored until it lifts.
    int _paintingPointerId = engine::kMousePointerId;
    int _paintingWidth = 0;
    int _paintingHeight = 0;
    int _brushSize = 40;
    int _nrOfPixelsCurrentLayer = 0;
    float _minFactorToCompleteLayer = 0.8F;
    std::vector<engine::AssetRef<engine::Sprite>> _brushTextures;
    std::vector<engine::AssetRef<engine::Texture>> _brushTexturesInternal;
};
