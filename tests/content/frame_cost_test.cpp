/*
 * Measures what a frame costs in each scene: how many frames allocate memory, and whether batches
 * are drawn that lie outside the window. OnEveryScreen starts the scene, moves from painting to
 * painting and lets each come to rest before it calls the test's check. The checks themselves may
 * step the stage, but have to leave it without a held pointer for the next screen.
 */
#include "engine/base/time.h"
#include "engine/render/draw_order.h"
#include "engine/scene/world.h"
#include "engine/window/screen.h"
#include "game/flow/game_manager.h"
#include "game/world/level/level_manager.h"
#include "tests/support/allocations.h"
#include "tests/support/feed.h"

namespace test {
namespace {

using Vesk2::LevelManager;

class FrameCostTest : public TestWithParam<std::string> {
protected:
    /// Calls `check` at rest on each painting, or once in a scene that has none.
    static void OnEveryScreen(Stage& stage, const std::function<void()>& check)
    {
        stage.Start(GetParam());
        // At least one round, so a scene without paintings is checked once. With three paintings
        // the check runs three times, with a transition before the second and the third; the level
        // manager is not touched before that.
        const size_t count = std::max<size_t>(World::Get().FindComponents<Painting>().size(), 1);
        for (size_t screen = 0; screen < count; ++screen) {
            SCOPED_TRACE(fmt::format("screen {}", screen));
            if (screen > 0)
                LevelManager::instance()->DebugTransitionToNextScreen_UE();
            Settle(stage);
            check();
        }
    }

    // The first frames let a cutscene begin before it is asked about, and the last ones let a fade
    // after it finish. The wait in between ends after 200 frames even if the cutscene is still
    // running.
    static void Settle(Stage& stage)
    {
        constexpr int kFramesOfAFade = 10;
        stage.Step(kFramesOfAFade, Time::kLongestDelta);
        for (int frame = 0; frame < 200 && Vesk2::GameManager::instance()->InCutScene(); ++frame)
            stage.Step(1, Time::kLongestDelta);
        stage.Step(kFramesOfAFade, Time::kLongestDelta);
    }

    // Counts frames and not allocations: fifty allocations within one frame add 1.
    static int FramesThatAllocate(Stage& stage, int frames)
    {
        int count = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const auto before = AllocationCount();
            stage.Step();
            count += AllocationCount() != before ? 1 : 0;
        }
        return count;
    }
};

// Compares the box around all vertices of the batch with the window, so one visible corner is
// enough for the whole batch. A box that ends exactly at pixel 0 still touches. A batch without
// indices keeps its infinite limits and counts as off the screen.
bool TouchesTheScreen(const DrawList& list, const Batch& batch)
{
    Vec2 min(HUGE_VALF);
    Vec2 max(-HUGE_VALF);
    for (const uint32_t index : list.Indices().subspan(batch.firstIndex, batch.indexCount)) {
        const Vec2 pixel = list.GetView().ToPixels(list.Vertices()[index].position);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return max.x >= 0 && max.y >= 0 && min.x <= Screen::Width() && min.y <= Screen::Height();
}

TEST_P(FrameCostTest, ASteadyFrameAllocatesNothing)
{
    // The test framework has allocated long before this, so a count of zero means that nothing is
    // being counted.
    if (!AllocationCount())
        GTEST_SKIP() << "allocations cannot be counted in this build";
    Stage stage([](RuntimeOptions& options) {
        OnOffScreenDisplay(options);
        options.screenSize = {160, 90};
    });
    // A frame in which a step sounds or a figure turns is not steady, and something of the kind may always happen.
    constexpr int kFrames = 30;
    // At least 21 of the 30 frames must therefore do without an allocation; something that
    // allocates in every frame gives 30 and fails.
    constexpr int kEventfulFrames = 9;
    OnEveryScreen(stage, [&] {
        EXPECT_LE(FramesThatAllocate(stage, kFrames), kEventfulFrames) << "at rest";
        if (!LevelManager::FindActivePainting())
            return;
        // Halfway across the window of 160 pixels set above. The five frames after the press get
        // the walk going before the counting starts.
        Feed::MouseMove({80, 20});
        Feed::MouseDown();
        stage.Step(5);
        EXPECT_LE(FramesThatAllocate(stage, kFrames), kEventfulFrames) << "walking";
        Feed::MouseUp();
    });
}

TEST_P(FrameCostTest, WhatIsOffScreenIsNotDrawn)
{
    Stage stage;
    OnEveryScreen(stage, [] {
        const Camera& camera = *Camera::Main();
        // The same draw order is filled once for the camera and once for the whole window, and
        // each list is judged by its own view.
        for (const View& view : {View(camera, camera.PixelRect()), View(Screen::Size())}) {
            DrawList list;
            DrawOrder::Get().Fill(list, view);
            for (const Batch& batch : list.Batches())
                EXPECT_TRUE(TouchesTheScreen(list, batch))
                    << (batch.state.texture != nullptr ? batch.state.texture->Name() : "a plain shape");
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Scenes, FrameCostTest,
                         Values("StartMenu", "Intro", "City", "StillLife", "Wedding", "Outro", "End", "OneStrokePuzzle",
                                "SpotTheDifference", "Piano", "UnDeuxTroisSoleil"),
                         [](const auto& scene) { return scene.param; });

} // namespace
} // namespace test
