/*
 * Prepares one set of options and starts an engine from it, whose frames run when a test steps it.
 * The options are kept, so a restart gets the same adjustments and data folder. A scene given as
 * text is wrapped into a content file, laid over the real content and loaded at once.
 */
#include "tests/support/stage.h"

#include "app/register_types.h"
#include "engine/render/graphics.h"
#include "engine/scene/content_files.h"
#include "engine/scene/scene_loader.h"

namespace test {

Stage::Stage(const std::function<void(RuntimeOptions&)>& adjust)
{
    using namespace std::chrono;
    _options.contentFolder = BuildFolder() / "content";
    _options.dataFolder = _dataFolder.Path();
    _options.registerTypes = [](TypeRegistry& types) {
        RegisterAllTypes(types);
        types.Add<Recorder>();
    };
    _options.startDate = sys_days(2026y / 1 / 1);
    _options.isRepeatable = true;
    _options.host.openUrl = [this](const std::string& url) { _openedUrls.push_back(url); };
    if (adjust)
        adjust(_options);
    _runtime.emplace(_options);
}

void Stage::AddFile(const std::string& name, std::string text)
{
    ContentFiles::Get().Overlay(name, std::move(text));
}

void Stage::Load(const std::string& objects, const std::string& sceneName)
{
    // One space before each line puts the objects below the key, whatever their own indentation:
    // "- name: A\n  x: 1" becomes "objects:\n - name: A\n   x: 1". Text that starts with a line
    // break brings its own first one.
    std::string file = objects.starts_with('\n') ? "objects:" : "objects:\n ";
    for (const char letter : objects)
        file += letter == '\n' ? std::string("\n ") : std::string(1, letter);
    AddFile(fmt::format("scenes/{}.yaml", sceneName), std::move(file));
    SceneLoader::Get().LoadNow(sceneName);
}

void Stage::Restart()
{
    _runtime->Quit();
    // The old runtime is destroyed before the new one is built, so two do not exist at once.
    _runtime.emplace(_options);
}

void Stage::Step(int frames, float secondsEach)
{
    for (int i = 0; i < frames; ++i)
        _runtime->RunFrame(secondsEach);
}

void Stage::StepFor(float seconds)
{
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool Stage::StepUntil(const std::function<bool()>& condition, float mostSeconds)
{
    // A condition that already holds takes no step. It is asked again at the end, so asking must
    // not change its answer.
    for (auto frames = std::lround(mostSeconds / kFrame); frames > 0 && !condition(); --frames)
        Step();
    return condition();
}

AssetRef<Texture> Stage::Capture()
{
    return Graphics::CaptureScreen();
}

void Stage::SaveShot(const std::string& name)
{
    const std::filesystem::path file = BuildFolder() / "shots" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    Graphics::SavePng(*Capture(), file);
}

SceneObject& Stage::Object(const std::string& name)
{
    const auto roots = World::Get().Roots();
    if (roots.empty())
        throw std::runtime_error("the stage is empty");
    return FindNamedObject({.kind = DataNode::Kind::Scalar, .text = name}, {*roots.back()});
}

void OnOffScreenDisplay(RuntimeOptions& options)
{
    // `adjust` is called before the runtime is built, so the variable is set in time. It stays set
    // for the rest of the test process.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    options.drawing = Drawing::EveryFrame;
}

} // namespace test
