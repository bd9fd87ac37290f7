/*
 * Carries out immediate graphics work by forwarding it to the shared Rendering and its Gpu, and
 * moves finished pixels back into textures and files. ReadPixels and CaptureScreen both go through
 * ReadFrom, the latter on a freshly drawn screen.
 */
#include "engine/render/graphics.h"

#include "engine/render/gpu/gpu.h"
#include "engine/render/rendering.h"
#include "engine/window/screen.h"
#include "engine/window/window.h"

#include <fstream>

namespace engine::Graphics {
namespace {

AssetRef<RenderTexture> DrawScreenAfresh()
{
    AssetRef<RenderTexture> screen = RenderTexture::GetTemporary(Screen::Size());
    Rendering::Get().DrawAll(screen.get());
    return screen;
}

// Rows are copied one by one because the two widths may differ: a block 2 pixels wide going into a
// texture 8 wide advances 8 bytes in the source and 32 in the destination. Applying the change is
// left to the caller.
void ReadFrom(const RenderTexture* target, const PixelBlock& block, Texture& destination)
{
    if (destination.Format() != TextureFormat::RGBA8)
        throw NotImplemented("reading pixels into another format than RGBA8");
    const std::span<uint8_t> bytes = destination.EditRawData({{0, 0}, block.Size()});
    std::vector<uint8_t> rgba = Rendering::Get().GetGpu().Read(target, block);
    // The card's colours have alpha multiplied in, while the texture's pixels hold them without
    // it.
    Texels::Unpremultiply(rgba);
    const size_t rowBytes = block.Size().x * sizeof(Color32);
    for (size_t y = 0; y < static_cast<size_t>(block.Size().y); ++y)
        std::copy_n(rgba.data() + y * rowBytes, rowBytes, bytes.data() + y * destination.Width() * sizeof(Color32));
}

} // namespace

void Clear(Color color)
{
    Gpu& gpu = Rendering::Get().GetGpu();
    const Ref<RenderTexture> target = RenderTexture::Active();
    gpu.ClearColor(target.Get(), color);
    // Depth is cleared only for a render texture, not when none is active.
    if (target)
        gpu.ClearDepth(*target);
}

void Blit(const Texture& source, RenderTexture& destination)
{
    Rendering::Get().Blit(source, destination, nullptr, 0);
}

void Blit(const Texture& source, RenderTexture& destination, const Material& material, int pass)
{
    Rendering::Get().Blit(source, destination, &material, pass);
}

void Dispatch(const ComputeShader& shader, int kernel, glm::ivec3 groups)
{
    Rendering::Get().GetGpu().Dispatch(shader, kernel, groups);
}

void ReadPixels(const PixelBlock& block, Texture& destination)
{
    // With no active target and the window not on display, the screen is drawn anew. The temporary
    // target lives until the whole call has ended.
    if (RenderTexture::Active() || Window::Get().IsOnDisplay())
        ReadFrom(RenderTexture::Active().Get(), block, destination);
    else
        ReadFrom(DrawScreenAfresh().get(), block, destination);
}

AssetRef<Texture> CaptureScreen()
{
    auto shot = MakeAsset<Texture>(Screen::Size());
    ReadFrom(DrawScreenAfresh().get(), {{0, 0}, shot->Size()}, *shot);
    shot->Apply();
    return shot;
}

void SavePng(const Texture& texture, const std::filesystem::path& path)
{
    // Encoding comes before opening, so if it throws, the existing file has not been truncated.
    const std::string png = texture.EncodeToPng();
    std::ofstream file(path, std::ios::binary);
    // Flushing within the test brings out write errors that the stream's destructor would swallow.
    if (!(file << png << std::flush))
        throw std::runtime_error(fmt::format("cannot write '{}'", path.string()));
}

} // namespace engine::Graphics
