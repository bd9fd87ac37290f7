/*
 * Runs a painting game layer by layer, with one active cut-out at a time. A press selects the
 * current layer again and places its quad, the stroke stamps paint at the quad's pixel under the
 * pointer, and the end of the stroke either moves on or leaves the attempt for the next press to
 * replace. Selecting sets up resolution, mask and quad in that order, since each needs the one
 * before.
 */
#include "minigames/paintlayers/draw_cutout_manager.h"

#include "core/geometry/mesh_helpers.h"
#include "engine/base/log.h"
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
    // Needed before the first selection, which clones it for the quad.
    _cutoutMaterial = MakeAsset<Material>(_canvasShader);
    if (PrepareTextures())
        OnCutoutSelect(0);
}

void DrawCutoutManager::OnStarted()
{
    _cutoutCompleted = false;
    // The mask exists only if the textures were prepared and a layer was selected, so it tells
    // whether there is a puzzle to play.
    _puzzleStarted = static_cast<bool>(_blendMask);
}

void DrawCutoutManager::OnCutoutSelect(int cutoutIndex)
{
    // First, so that an index that names no layer changes nothing.
    SelectLayer(cutoutIndex);
    // A finished cut-out is left in place and merely let go; an unfinished one is destroyed. The
    // exchange also resets the flag for the new one.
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
    // A new mask instead of a cleared one, because the material of a finished cut-out still refers
    // to the old.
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
    // The width follows the picture's proportions: 300 by 200 pixels at a world height of 2 give a
    // width of 3.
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

bool DrawCutoutManager::BeginStroke(const PointerHit& hit)
{
    if (_puzzleCompleted)
        return false;
    OnCutoutSelect(_currentCutoutIndex);
    PlaceCutoutAt(hit.worldPosition);
    return true;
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
    _cutoutCompleted = true;
    if (_currentCutoutIndex + 1 < std::ssize(_layers)) {
        OnCutoutSelect(_currentCutoutIndex + 1);
        return;
    }
    _puzzleCompleted = true;
    Log::Info("Puzzle completed");
}

void DrawCutoutManager::PlaceCutoutAt(Vec3 point) const
{
    Vec3 centre = point;
    if (_canvas) {
        const Bounds canvas = _canvas->WorldBounds();
        // Extents are half sizes, so a canvas of 5 and a cut-out of 2 let the centre move 3 either
        // way. A cut-out larger than the canvas gets 0 and is centred on that axis.
        const Vec3 room =
            glm::max(canvas.extents - _currentCutoutGO->GetComponent<MeshRenderer>()->WorldBounds().extents, Vec3(0));
        centre = Vec3(glm::clamp(Vec2(point), Vec2(canvas.center - room), Vec2(canvas.center + room)), point.z);
    }
    _currentCutoutGO->SetPosition(centre);
}
