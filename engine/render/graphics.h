#pragma once

#include "engine/render/material.h"
#include "engine/render/render_texture.h"

#include <filesystem>

/// Work that the graphics card does at once, outside the drawing of a frame or within an image effect.
namespace engine::Graphics {

/// Wipes the colour and depth of the active render target.
void Clear(Color color);

/// Replaces all of `destination` by `source`, which a material gets as its main texture.
void Blit(const Texture& source, RenderTexture& destination);
void Blit(const Texture& source, RenderTexture& destination, const Material& material, int pass = 0);

/// Runs a kernel over this many thread groups.
void Dispatch(const ComputeShader& shader, int kernel, glm::ivec3 groups);

/// Copies a block of the active render target to the bottom left of an RGBA8 pixel copy.
/// The screen itself holds a picture only at the end of a frame.
void ReadPixels(const PixelBlock& block, Texture& destination);

/// The screen as the scene stands now, drawn afresh.
AssetRef<Texture> CaptureScreen();

/// Replaces the file. Throws when it cannot be written.
void SavePng(const Texture& texture, const std::filesystem::path& path);

} // namespace engine::Graphics
