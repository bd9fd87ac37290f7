#include "minigames/paintlayers/draw_cutout_manager.h"

#include "core/geometry/mesh_helpers.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

constexpr Color kFaintPaint{0.01F, 0.01F, 0.01F, 1};

} // namespace

void DrawCutoutManager::Describe(Type<DrawCutoutManager>& type)
{
    type.Base<PaintGame>().Operation("SetCutout_Debug", &DrawCutoutManager::SetCutout_Debug);
}

void DrawCutoutManager::OnCreated()
{
    _cutoutMaterial = MakeAsset<Material>(_canvasShader);
    if (PrepareTextures())
        OnCutoutSelect(0);
}

void DrawCutoutManager::OnStarted()
{
    _cutoutCompleted = false;
    _puzzleStarted = static_cast<bool>(_blendMask);
}

void DrawCutoutManager::OnCutoutSelect(int cutoutIndex)
{
    // First, so that an index that names no layer changes nothing.
    SelectLayer(cutoutIndex);
    if (!std::exchange(_cutoutCompleted, false) && _currentCutoutGO)
        _currentCutoutGO->Destroy();

    _firstTimeDownForCutout = true;
    _currentCutoutResolution = _layers[cutoutIndex].solutionTexture->Size();
    CreateBlendMaskForCutout();
    _currentCutoutIndex = cutoutIndex;
    _currentCutoutGO = CreateCutoutQuad(cutoutIndex);
}

void DrawCutoutManager::CreateBlendMaskForCutout()
{
    _blendMask = MakeAsset<Texture>(_currentCutoutResolution, TextureFormat::Alpha8);
    _blendMask->Apply();
}

SceneObject& DrawCutoutManager::CreateCutoutQuad(int cutoutIndex)
{
    const PaintingLayer& layer = _layers.at(cutoutIndex);
    const Vec2 pixels = layer.solutionTexture->Size();
    const AssetRef<Material> material = _cutoutMaterial->Clone();
    material->SetMainTexture(layer.solutionTexture);
    material->SetTexture("_BlendMask", _blendMask);

    SceneObject& quad = World::Get().CreateObject("Cutout", Owner());
    quad.AddComponent<MeshFilter>().SetMesh(
        MeshHelpers::CreateQuad(layer.worldHeight * (pixels.x / pixels.y), layer.worldHeight, true));
    auto& renderer = quad.AddComponent<MeshRenderer>();
    renderer.SetMaterial(material);
    if (_canvas)
        renderer.SetSortingOrder(_canvas->SortingOrder() + 1);
    return quad;
}

void DrawCutoutManager::DrawBrush(int pixelX, int pixelY)
{
    Stamp({pixelX, pixelY}, kFaintPaint, false, true);
}

void DrawCutoutManager::BeginStroke(const PointerHit& hit)
{
    OnCutoutSelect(_currentCutoutIndex);
    _currentCutoutGO->SetPosition(hit.worldPosition);
}

void DrawCutoutManager::PaintAt(const PointerHit& hit)
{
    const Bounds bounds = _currentCutoutGO->GetComponent<MeshRenderer>()->WorldBounds();
    const Vec2Int pixel = WorldSpaceToPixelSpace(hit.worldPosition, bounds, _currentCutoutResolution);
    DrawBrush(pixel.x, pixel.y);
}

void DrawCutoutManager::EndStroke()
{
    if (!CheckIfLayerCompleted())
        return;
    AddSolutionToBottomLayer();
    if (const Ref<SceneObject> earlier = std::exchange(_finishedCutouts[_currentCutoutIndex], _currentCutoutGO))
        earlier->Destroy();
    _cutoutCompleted = true;
    OnCutoutSelect((_currentCutoutIndex + 1) % static_cast<int>(_layers.size()));
}
