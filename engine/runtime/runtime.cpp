#include "engine/runtime/runtime.h"

#include "engine/animation/animation_system.h"
#include "engine/audio/audio.h"
#include "engine/base/jobs.h"
#include "engine/base/memory.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/camera/camera_brain.h"
#include "engine/input/input.h"
#include "engine/input/system_input.h"
#include "engine/localization/localization.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/rendering.h"
#include "engine/runtime/register_types.h"
#include "engine/scene/assets.h"
#include "engine/scene/content_files.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_system.h"
#include "engine/window/screen.h"

namespace engine {
namespace {

std::string SceneOrFirst(const std::string& name, const ProjectSettings& project)
{
    return name.empty() ? project.FirstScene() : name;
}

std::vector<std::string> ExpectedScenes(const RuntimeOptions& options, const ProjectSettings& project)
{
    if (!options.expectedScene)
        return {};
    return {project.ResidentScene(), SceneOrFirst(*options.expectedScene, project)};
}

} // namespace

/// From the ground up: each may use those before it, from its constructor to its destructor.
struct Runtime::Services {
    explicit Services(RuntimeOptions runOptions) : options(std::move(runOptions)) {}

    const RuntimeOptions options;
    bool isStarting = false;

    /// First, so that a second copy of the game on the same data folder stops before it starts anything.
    FolderLock dataFolderLock{options.dataFolder};

    Time time{options.startDate};
    Random random{options.seed};
    ContentFiles files{options.contentFolder};
    Jobs jobs{/*holdsBackground=*/!options.isRepeatable};

    ProjectSettings project;
    TypeRegistry types;
    Assets assets;
    World world;
    SceneLoader scenes{options.isRepeatable ? SceneLoader::Pace::Repeatable : SceneLoader::Pace::RealTime,
                       ExpectedScenes(options, project)};

    // Opening the window takes longest, so the sound gets ready meanwhile.
    std::future<SoundProject> soundProject = jobs.Run(Audio::ReadProject);
    std::future<std::unique_ptr<SoundOutput>> soundOutput = jobs.Run(options.openSoundOutput);

    Application application{options.host};
    Window window{options.drawing, project.Title(), options.screenSize};
    Screen screen{options.screenSize};
    /// Before anything that may log: stderr is muted until the sound device is open.
    Audio audio{soundProject.get(), soundOutput.get()};

    SaveStore saves{options.dataFolder};
    Preferences preferences{options.dataFolder};
    Localization localization;

    Tweens tweens;
    Physics2D physics2D;
    Physics3D physics3D;
    NavMesh navMesh;

    Input input;
    SystemInput systemInput;
    Rendering rendering{!options.isRepeatable};
    AnimationSystem animation;
    UiSystem ui;
};

Runtime::Runtime(const RuntimeOptions& options)
{
    Memory::KeepLittleInReserve();
    _services = std::make_unique<Services>(options);
    RegisterEngineTypes(_services->types);
    if (options.registerTypes)
        options.registerTypes(_services->types);
}

Runtime::~Runtime()
{
    // Objects and assets go first, while every service that their last steps may need is still there.
    _services->world.Clear();
    _services->scenes.Clear();
    EndRun();
    _services->assets.Clear();
}

void Runtime::Start(const std::string& firstScene)
{
    const std::string name = SceneOrFirst(firstScene, _services->project);
    if (!_services->project.CanStartIn(name))
        throw std::runtime_error(fmt::format("there is no scene '{}'", name));

    _services->scenes.LoadResident(_services->project.ResidentScene());
    _services->isStarting = true;
    RunFrame(0);
    _services->isStarting = false;
    if (!_services->scenes.LoadNow(name))
        throw std::runtime_error(fmt::format("the scene '{}' cannot be loaded", name));
}

void Runtime::RunFrame(float seconds)
{
    Services& all = *_services;
    all.time.Advance(seconds);

    // What has come in from outside.
    all.systemInput.Pump();
    all.input.Update();
    all.scenes.Update();
    all.world.RunFirstFrameSteps();
    all.ui.ProcessInput();

    // The game moves.
    all.physics2D.Update();
    all.physics3D.Update();
    all.animation.UpdateTimelines();
    all.world.Update();
    all.world.Routines().ResumeAfterUpdate();
    all.tweens.Update();
    all.navMesh.Update();
    all.animation.Update();

    // What follows the movers.
    all.world.LateUpdate();
    CameraBrain::UpdateAll();
    all.animation.ApplyConstraints();
    all.world.CollectDestroyed();

    // What goes out.
    all.ui.UpdateLayout();
    all.rendering.DrawFrame();
    all.world.Routines().ResumeAtEndOfFrame();
    all.window.Present();
    all.world.CollectDestroyed();
    all.audio.Update(seconds);
    all.preferences.Update();
    all.jobs.HoldBackground(!all.options.isRepeatable && (all.isStarting || all.scenes.IsLoading()));
}

void Runtime::Quit()
{
    _services->world.RunQuitSteps();
}

} // namespace engine
