#pragma once

#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace DebugUtil {

/// Replaces the file by a picture of the whole texture. Throws when it cannot be written.
void DumpRenderTexture(engine::RenderTexture& renderTexture, const std::string& pngOutPath);

} // namespace DebugUtil

/// Writes a render texture to numbered files.
class PngSequence : public engine::Component {
public:
    static void Describe(engine::Type<PngSequence>& type);

    void SaveToPng();

protected:
    int _postFix = 0;
    bool _saving = false;

private:
    engine::AssetRef<engine::RenderTexture> _renderTexture;
    /// What comes before the number in each file's name.
    std::string _outputPath;
};

/// Steps the main camera along an axis, and writes a file at each step.
class CamSaveToPngAlongAxisWithStep : public PngSequence {
public:
    enum class Axis { X, negX, Y, negY, Z, negZ };

    static void Describe(engine::Type<CamSaveToPngAlongAxisWithStep>& type);

    void StartCapturing();
    void StopCapturing();

private:
    engine::Routine Capture();

    float _step = 0;
    Axis _axis = Axis::X;
    float _timeBetweenCaptures = 0.1F;
    engine::RoutineHandle _routine;
};

/// Writes a file each frame, from one press of Space to the next.
class ExportPngSequenceFromRenderTexture : public PngSequence {
public:
    static void Describe(engine::Type<ExportPngSequenceFromRenderTexture>& type);

protected:
    void OnEnabled() override { _postFix = 0; }
    void OnUpdate() override;
    void OnLateUpdate() override;
};
