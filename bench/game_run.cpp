/*
 * Drives the real game from code: it builds a Runtime on a temporary folder, then loads scenes,
 * tours paintings and walks the avatar through queued mouse events. StartInMenu or StartEmpty has
 * to come before the rest, which works on the running world. Waiting mostly means running frames,
 * as the game moves on inside RunFrame. Settle brings it to rest between steps, with the button
 * released and the stride count back at 0.
 */
#include "bench/game_run.h"

#include "app/register_types.h"
#include "bench/bare/bare_scene.h"
#include "bench/child_process.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/content_files.h"
#include "engine/window/frame_pacer.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_load_manager.h"
#include "game/quests/quest_giver.h"
#include "game/world/level/level_manager.h"

#include <GLES3/gl31.h>

#include <cstdlib>

using namespace engine;
using namespace Vesk2;

namespace bench {
namespace {

constexpr Vec2Int kScreenSize{BareScene::kScreenWidth, BareScene::kScreenHeight};

std::filesystem::path MakeDataFolder()
{
    // mkdtemp replaces the X's in place, so afterwards `pattern` holds the name of the folder that
    // was made.
    std::string pattern = std::filesystem::temp_directory_path() / "vesk2-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

/// Those too whose givers would still be asleep. None is ever finished, so a tour gathers panels as it goes.
void StartQuestsOfActivePainting()
{
    for (const Ref<QuestGiver>& giver :
         LevelManager::instance()->ActivePainting()->Owner().GetComponentsInChildren<QuestGiver>())
        giver->TryStartQuest(0);
}

} // namespace

GameRun::GameRun(Drawing drawing) : _dataFolder(MakeDataFolder())
{
    _runtime.emplace(RuntimeOptions{.contentFolder = BuildFolder() / "content",
                                    .dataFolder = _dataFolder,
                                    .registerTypes = RegisterAllTypes,
                                    .openSoundOutput = OpenDeviceOutput,
                                    .expectedScene = "",
                                    .drawing = drawing,
                                    .screenSize = kScreenSize});
}

GameRun::~GameRun()
{
    // The runtime must be gone before its data folder is deleted. Errors of the removal are
    // dropped, because a destructor must not throw.
    _runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

void GameRun::StartInMenu()
{
    _runtime->Start("");
    RunFrame();
}

void GameRun::StartEmpty()
{
    // Has to come before Start, which asks for this scene by name.
    ContentFiles::Get().Overlay("scenes/Empty.yaml", "objects:");
    _runtime->Start("Empty");
    Settle();
}

void GameRun::RunFrame(float seconds)
{
    _runtime->RunFrame(seconds);
    // Waits for the drawing, so that a timed frame includes it. Without graphics there is nothing
    // to finish.
    if (Window::Get().HasGraphics())
        glFinish();
}

void GameRun::GoTo(Vesk2Scenes scene)
{
    if (Vesk2ScenesExtensions::IsLevel(scene))
        GameManager::instance()->Load(scene, false);
    else
        LevelLoadManager::instance()->LoadScene(scene);
    // The loading screen runs at the display's pace, or it would take the processor from the load.
    FramePacer pacer;
    while (LevelLoadManager::instance()->IsLoading())
        RunFrame(pacer.WaitForNextFrame());
    // The loop above also ends when a load fails, so the name of the active scene decides.
    if (World::Get().ActiveSceneName() != Vesk2ScenesExtensions::Name(scene))
        throw std::runtime_error(fmt::format("{} did not load", Vesk2ScenesExtensions::Name(scene)));
}

void GameRun::TourPaintings(const std::function<void(const std::string&)>& visit)
{
    const std::string level = World::Get().ActiveSceneName();
    const size_t count = World::Get().FindComponents<Painting>().size();
    Settle();
    // The first painting is the one where the level starts, so three paintings take two
    // transitions.
    for (size_t visited = 0; visited < count; ++visited) {
        if (visited > 0) {
            LevelManager::instance()->DebugTransitionToNextScreen_UE();
            Settle();
        }
        StartQuestsOfActivePainting();
        // Plays out what the quests have set off, so that it does not fall into the frames that
        // `visit` measures.
        Settle();
        visit(fmt::format("{}/{}", level, LevelManager::instance()->ActivePainting()->Owner().Name()));
    }
    // A visit that walked has left the button pressed.
    Input::Queue(Raw::MousePress{MouseButton::Left, false});
}

void GameRun::RunWalkingFrame()
{
    // Short strides keep the avatar away from the painting's exits.
    constexpr int kFramesPerStride = 30;
    // Frames 0 to 29 lead to 0.35 of the width, which is 448 of 1280 pixels, frames 30 to 59 to
    // 0.65, which is 832, and frame 60 turns back. The events are queued ahead of RunFrame, so
    // that this very frame can take them.
    if (_framesWalked % kFramesPerStride == 0) {
        const float across = _framesWalked / kFramesPerStride % 2 == 0 ? 0.35F : 0.65F;
        Input::Queue(Raw::MouseMove{Vec2(kScreenSize) * Vec2(across, 0.2F)});
        Input::Queue(Raw::MousePress{MouseButton::Left, true});
    }
    ++_framesWalked;
    RunFrame();
}

void GameRun::Settle()
{
    constexpr int kCalmFrames = 8;
    constexpr int kMostFrames = 300;
    Input::Queue(Raw::MousePress{MouseButton::Left, false});
    _framesWalked = 0;
    // The ending is one long cutscene, and when that is over there is nothing left to measure.
    const bool isEnding = World::Get().ActiveSceneName() == Vesk2ScenesExtensions::Name(Vesk2Scenes::End);
    // Ends after eight frames in a row without a cutscene; one frame within a cutscene starts the
    // count again. The limit of 300 keeps a cutscene that never ends from holding up the run. In
    // the ending every frame counts as calm, so eight are enough.
    for (int frame = 0, calm = 0; frame < kMostFrames && calm < kCalmFrames; ++frame) {
        RunFrame(Time::kLongestDelta);
        calm = GameManager::instance()->InCutScene() && !isEnding ? 0 : calm + 1;
    }
    if (!SceneLoader::Get().IsLoading())
        Jobs::Get().WaitUntilIdle();
}

} // namespace bench
