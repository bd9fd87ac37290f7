/*
 * Draws a frame by going through the cameras by depth, and then the overlay on top. A camera draws
 * straight to its target, or through a temporary image when it needs depth or has image effects.
 * All steps refill the same draw list, so each must draw what it filled before the next one
 * begins. The graphics context is made on first demand by GetGpu, and the private camera steps
 * rely on DrawAll having called it.
 */
#include "engine/render/rendering.h"

#include "engine/render/gpu/gpu.h"
#include "engine/scene/scene_object.h"
#include "engine/window/application.h"
#include "engine/window/screen.h"
#include "engine/window/window.h"

namespace engine {
namespace {

template <class Visit>
void ForEachEffect(const Camera& camera, Visit visit)
{
    camera.Owner().ForEachComponent<ImageEffect>([&visit](ImageEffect& effect) {
        if (effect.IsActiveAndEnabled())
            visit(effect);
    });
}

bool HasEffects(const Camera& camera)
{
    bool found = false;
    ForEachEffect(camera, [&found](const ImageEffect&) { found = true; });
    return found;
}

/// An effect that fails is passed over.
AssetRef<RenderTexture> ApplyEffects(const Camera& camera, AssetRef<RenderTexture> image)
{
    ForEachEffect(camera, [&image](ImageEffect& effect) {
        // Each effect reads the last image and writes to another. Replacing the image returns the
        // old one to the pool, so a chain of three effects can alternate between two textures.
        // After a failure the last good image stays.
        AssetRef<RenderTexture> reworked = RenderTexture::GetTemporary(image->Size());
        if (Guarded(effect, [&] { effect.OnRenderImage(*image, *reworked); }))
            image = std::move(reworked);
    });
    return image;
}

} // namespace

Rendering::Rendering(bool allowsStandIns) : _allowsStandIns(allowsStandIns) {}

Rendering::~Rendering() = default;

void Rendering::DrawFrame()
{
    // This and the cleanup below also run while the window is hidden, so that neither kind of
    // leftover waits for it to be seen.
    _debugLines.DropExpired();
    if (_gpu)
        _gpu->DropUnused();
    if (!Window::Get().IsSeen())
        return;
    // The player would notice a wait sooner than a moment's softness. A capture must be exact.
    GetGpu().AllowStandIns(_allowsStandIns);
    DrawAll(nullptr);
    // Off again, so that drawing asked for outside this step gets the exact pictures.
    _gpu->AllowStandIns(false);
}

void Rendering::DrawAll(RenderTexture* screen)
{
    _cameras.clear();
    _order.cameras.ForEach([this](Camera& camera) {
        const auto isDeeper = [&camera](const Ref<Camera>& other) { return other->Depth() > camera.Depth(); };
        // Goes in before the first deeper camera, so equal depths keep their order: depths 0, 1, 0
        // put the third camera between the other two.
        _cameras.insert(std::find_if(_cameras.begin(), _cameras.end(), isDeeper), camera);
    });

    GetGpu().ClearColor(screen, kBlack);
    for (const Ref<Camera>& camera : _cameras)
        if (camera)
            Guarded(*camera,
                    [&] { DrawCamera(*camera, camera->TargetTexture() ? camera->TargetTexture().get() : screen); });

    _order.Fill(_list, View(Screen::Size()));
    _gpu->Draw(_list, screen);
}

void Rendering::Blit(const Texture& source, const RenderTexture& destination, const Material* material, int pass)
{
    FillListWithQuad({.material = material, .texture = &source, .pass = pass},
                     Rect::FromCorners({0, 0}, destination.Size()));
    GetGpu().DrawUnblended(_list, &destination);
}

Gpu& Rendering::GetGpu()
{
    if (!_gpu) {
        Window::Get().RequireGraphics();
        _gpu = std::make_unique<Gpu>();
    }
    return *_gpu;
}

void Rendering::DrawCamera(Camera& camera, const RenderTexture* target)
{
    const Rect pixels = camera.PixelRect();
    // Put this way round, a size that is not a number has no area either.
    if (const bool hasArea = pixels.width > 0 && pixels.height > 0; !hasArea)
        return;
    // The list must be filled first, because its contents decide whether depth is needed.
    FillList(camera, pixels);
    if (_list.NeedsDepth() || HasEffects(camera)) {
        DrawIndirectly(camera, target);
        return;
    }
    _gpu->ClearColor(target, camera.BackgroundColor(), pixels);
    _gpu->Draw(_list, target);
}

void Rendering::DrawIndirectly(Camera& camera, const RenderTexture* target)
{
    const Rect pixels = camera.PixelRect();
    // The list was filled for the camera's place on the target, but the image starts at its own
    // corner. A camera at (100, 0) of size 200 by 100 is refilled for (0, 0) to (200, 100).
    if (pixels.Min() != Vec2(0))
        FillList(camera, Rect::FromCorners({0, 0}, pixels.Size()));

    AssetRef<RenderTexture> image = RenderTexture::GetTemporary(pixels.Size());
    // A pooled texture still holds its last picture, so both colour and depth are cleared.
    _gpu->ClearColor(image.get(), camera.BackgroundColor());
    _gpu->ClearDepth(*image);
    _gpu->Draw(_list, image.get());
    // An effect that blits refills the shared list. The scene has been drawn from it by now, and
    // the final quad goes in afterwards.
    image = ApplyEffects(camera, std::move(image));

    FillListWithQuad({.texture = image.get()}, pixels);
    _gpu->DrawUnblended(_list, target);
}

void Rendering::FillList(const Camera& camera, const Rect& pixels)
{
    _order.Fill(_list, View(camera, pixels));
    if (Application::IsDevelopmentBuild() || Application::IsEditor())
        _debugLines.Draw(_list);
}

void Rendering::FillListWithQuad(const DrawState& state, const Rect& pixels)
{
    // The view reaches to the quad's far corner: a quad at (100, 50) of size 200 by 100 needs a
    // view of 300 by 150.
    _list.Begin(View(Vec2Int(pixels.Max())));
    _list.AddQuad(state, Mat4(1), pixels, kWholeTexture, kWhite);
}

} // namespace engine
