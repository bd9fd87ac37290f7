/*
 * Saves render textures as numbered PNG files. PngSequence holds the texture, the path and the
 * counter, and its subclasses decide when to save: one from a timed routine that moves the main
 * camera, the other in each frame while recording is on. Both go through SaveToPng and so through
 * DumpRenderTexture.
 */
#include "core/services/debug/png_sequences.h"

#include "core/foundation/render_texture_extensions.h"
#include "engine/input/polling.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/type.h"

using namespace engine;

namespace {

Vec3 DirectionOf(CamSaveToPngAlongAxisWithStep::Axis axis)
{
    // The value serves as an array index below, so an undeclared one has to be refused first.
    if (!IsDeclared(axis))
        throw ArgumentOutOfRange("_axis", axis);
    // The order must match that of Axis: negY is 3 and picks -kUp.
    const std::array directions{kRight, -kRight, kUp, -kUp, kForward, -kForward};
    return directions[static_cast<size_t>(axis)];
}

} // namespace

void DebugUtil::DumpRenderTexture(RenderTexture& renderTexture, const std::string& pngOutPath)
{
    Texture copy(renderTexture.Size());
    {
        // ReadPixels takes its pixels from the active target, so the texture is made active just
        // for the read; the scope ends before the file is written.
        const RenderTextureExtensions::ActiveTargetScope active(renderTexture);
        Graphics::ReadPixels({{0, 0}, copy.Size()}, copy);
    }
    Graphics::SavePng(copy, pngOutPath);
}

void PngSequence::Describe(Type<PngSequence>& type)
{
    type.Field("_renderTexture", &PngSequence::_renderTexture)
        .Field("_outputPath", &PngSequence::_outputPath)
        .Field("saving", &PngSequence::_saving)
        .Operation("SaveToPng", &PngSequence::SaveToPng);
}

void PngSequence::SaveToPng()
{
    // The number follows the path directly, without padding: "out/frame" and 7 give
    // "out/frame7.png".
    DebugUtil::DumpRenderTexture(*_renderTexture, fmt::format("{}{}.png", _outputPath, _postFix));
    // Reached only after a successful write, so a failed one leaves its number for the next
    // attempt.
    ++_postFix;
}

void CamSaveToPngAlongAxisWithStep::Describe(Type<CamSaveToPngAlongAxisWithStep>& type)
{
    using Self = CamSaveToPngAlongAxisWithStep;
    type.Base<PngSequence>()
        .Field("_step", &Self::_step)
        .Field("_axis", &Self::_axis)
        .Field("_postFix", &Self::_postFix)
        .Field("_timeBetweenCaptures", &Self::_timeBetweenCaptures)
        .Operation("StartCapturing", &Self::StartCapturing)
        .Operation("StopCapturing", &Self::StopCapturing);
}

void CamSaveToPngAlongAxisWithStep::StartCapturing()
{
    // An earlier capture could otherwise never be stopped.
    _routine.Stop();
    _routine = StartRoutine(Capture());
}

void CamSaveToPngAlongAxisWithStep::StopCapturing()
{
    // The next capture starts from 0 again and replaces the earlier files. StartCapturing alone
    // does not reset the number, so restarting a running capture continues the sequence.
    _postFix = 0;
    _routine.Stop();
}

Routine CamSaveToPngAlongAxisWithStep::Capture()
{
    // The loop has no end of its own and runs until the routine is stopped.
    while (true) {
        SceneObject& camera = Camera::Main()->Owner();
        // The camera moves before each picture, so even the first one is taken a step away from
        // where it stood.
        camera.SetPosition(camera.Position() + DirectionOf(_axis) * _step);
        SaveToPng();
        co_await Seconds(_timeBetweenCaptures);
    }
}

void ExportPngSequenceFromRenderTexture::Describe(Type<ExportPngSequenceFromRenderTexture>& type)
{
    type.Base<PngSequence>().Field("postFix", &ExportPngSequenceFromRenderTexture::_postFix);
}

void ExportPngSequenceFromRenderTexture::OnUpdate()
{
    // The switch happens before OnLateUpdate, so the frame of the starting press is recorded and
    // that of the stopping press is not.
    if (Poll::WasPressed(Key::Space))
        _saving = !_saving;
}

void ExportPngSequenceFromRenderTexture::OnLateUpdate()
{
    // A file that cannot be written ends the recording, rather than fail again in every frame.
    if (_saving)
        _saving = Guarded(*this, [this] { SaveToPng(); });
}
