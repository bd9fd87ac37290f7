#include "core/services/debug/png_sequences.h"
#include "core/services/debug/screenshot_data.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "tests/support/feed.h"

#include <stb_image.h>

namespace test {
namespace {

std::vector<std::string> FilesIn(const TemporaryFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename());
    return names;
}

TEST(DebugToolsTest, ADumpShowsWhatTheCameraDrewTheRightWayUp)
{
    Stage stage;
    stage.Load(R"(
        Camera: {position: [0, 0, -10], Camera: {orthographicSize: 1, targetTexture: {size: [1, 2]}}}
        Top: {position: [0, 0.5], SpriteRenderer: {sprite: {pixelsPerUnit: 1}, color: '#ff0000'}})");
    stage.Capture();
    RenderTexture other({1, 1});
    RenderTexture::SetActive(other);
    const std::string path = stage.DataFolder() / "dump.png";
    DebugUtil::DumpRenderTexture(*stage.Get<Camera>("Camera").TargetTexture(), path);
    EXPECT_EQ(RenderTexture::Active().Get(), &other);

    Vec2Int size{};
    const std::unique_ptr<uint8_t, void (*)(void*)> rgb(stbi_load(path.c_str(), &size.x, &size.y, nullptr, 3),
                                                        stbi_image_free);
    ASSERT_EQ(size, Vec2Int(1, 2));
    EXPECT_THAT(std::vector(rgb.get(), rgb.get() + 6), ElementsAre(255, 0, 0, 0, 0, 0));
}

TEST(DebugToolsTest, TheSteppingCaptureMovesFirstAndCountsFromZeroAfterAStop)
{
    Stage stage;
    const TemporaryFolder folder;
    stage.Load("Camera: {Camera: {}, CamSaveToPngAlongAxisWithStep: {_step: 2, _axis: negY, _renderTexture: {}, "
               "_outputPath: " +
               folder.Path().string() + "/s}}");
    auto& capture = stage.Get<CamSaveToPngAlongAxisWithStep>("Camera");
    capture.StartCapturing();
    capture.StartCapturing();
    stage.StepFor(0.15F);
    capture.StopCapturing();
    stage.StepFor(0.5F);
    capture.SaveToPng();
    EXPECT_EQ(stage.Object("Camera").Position(), Vec3(0, -6, 0));
    EXPECT_THAT(FilesIn(folder), UnorderedElementsAre("s0.png", "s1.png", "s2.png"));
}

TEST(DebugToolsTest, SpaceTogglesARecordingThatEndsWhenItCannotWrite)
{
    Stage stage;
    const TemporaryFolder folder;
    const auto load = [&](const std::string& prefix) {
        stage.Load("Export: {ExportPngSequenceFromRenderTexture: {_renderTexture: {}, _outputPath: " +
                   folder.Path().string() + prefix + "}}");
    };
    load("/f");
    Feed::Press(stage, Key::Space);
    stage.Step();
    Feed::Press(stage, Key::Space);
    EXPECT_THAT(FilesIn(folder), UnorderedElementsAre("f0.png", "f1.png", "f2.png"));

    load("/missing/f");
    Feed::Press(stage, Key::Space);
    stage.Step(3);
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("missing/f0.png")));
}

TEST(DebugToolsTest, ABoxCastMarksTheGroundBelowIt)
{
    Stage stage;
    stage.Load(R"(
        Ground: {BoxCollider: {size: [10, 2, 10]}}
        Probe: {position: [0, 5, 0], BoxCastDebug: {_halfExtents: 0.5}})");
    stage.Step(2);
    ASSERT_THAT(DebugLines::All(), SizeIs(12 + 3));
    EXPECT_EQ(DebugLines::All().back().color, kGreen);
    EXPECT_NEAR(DebugLines::All().back().from.y, 1, 0.01F);
}

TEST(DebugToolsTest, DevelopersObjectsShowOnlyInADevelopmentBuild)
{
    for (const bool isDevelopment : {false, true}) {
        Stage stage([&](RuntimeOptions& options) { options.host.isDevelopmentBuild = isDevelopment; });
        stage.Load("Once: {ActivateInDevelopmentModeOnly: {}}\nAlways: {ActiveDeveloperModeOnly: {}}");
        EXPECT_EQ(stage.Object("Once").IsActiveSelf(), isDevelopment);
        stage.Object("Always").SetActive(true);
        EXPECT_EQ(stage.Object("Always").IsActiveSelf(), isDevelopment);
    }
}

TEST(DebugToolsTest, PresetsNameTheirAspectRatios)
{
    for (const auto& [width, height, label] : std::vector<std::tuple<int, int, std::string>>{{1920, 1080, "16:9"},
                                                                                             {1366, 768, "16:9"},
                                                                                             {1024, 768, "4:3"},
                                                                                             {1920, 1200, "16:10"},
                                                                                             {1000, 800, "1.25"}}) {
        ScreenshotData preset{.Width = width, .Height = height};
        preset.OnWidthHeightChanged();
        EXPECT_EQ(preset.AspectRatio, label);
    }
    EXPECT_EQ(ScreenshotData::GCD({1920, 1080, 300}), 60);
}

} // namespace
} // namespace test
