#pragma once

#include "engine/render/texture.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"
#include "tests/support/matchers.h"
#include "tests/support/recorder.h"

#include <gmock/gmock.h>

#include <optional>

namespace test {

/// The real engine with every real type and the real content, on a fixed clock and a data folder of its own.
/// It starts empty: a test loads a scene of its own making, or starts the game.
class Stage {
public:
    static constexpr float kFrame = 1.0F / 60;

    /// `adjust` may change the options of this run and of every restart.
    explicit Stage(const std::function<void(engine::RuntimeOptions&)>& adjust = nullptr);

    /// Lets scenes name types that exist only in a test.
    template <class... Types>
    void Register()
    {
        engine::TypeRegistry::Get().Add<Types...>();
    }

    /// Adds a content file, such as "data/kind.yaml", until the next restart.
    static void AddFile(const std::string& name, std::string text);

    /// Replaces the scene by one of these objects, written as under a scene's `objects`, at any indentation.
    /// Their creation and enable steps run; their first-frame steps wait for `Step`.
    static void Load(const std::string& objects, const std::string& sceneName = "Test");

    /// Starts the game as the program does: the resident scene, then this one or the usual first.
    void Start(const std::string& scene = "") { _runtime->Start(scene); }
    /// Quits as closing the window does, and leaves a new, empty run on the same data folder.
    void Restart();

    void Step(int frames = 1, float secondsEach = kFrame);
    void StepFor(float seconds);
    /// Steps until the condition holds; false if it still does not after that much game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float mostSeconds = 10);

    /// The object, active or not, that authored data on a root would get for this name. Throws when there is none.
    static engine::SceneObject& Object(const std::string& name);

    template <class T>
    static T& Get(const std::string& objectName)
    {
        return *Object(objectName).GetComponent<T>();
    }

    /// The addresses that the game would have shown in a browser since they were last taken.
    std::vector<std::string> TakeOpenedUrls() { return std::exchange(_openedUrls, {}); }

    /// The screen as the scene stands now.
    static engine::AssetRef<engine::Texture> Capture();
    /// Writes it to shots/NAME.png in the build folder, for a person to look at.
    static void SaveShot(const std::string& name);

    LogCapture& Log() { return _log; }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

private:
    LogCapture _log;
    TemporaryFolder _dataFolder;
    std::vector<std::string> _openedUrls;
    engine::RuntimeOptions _options;
    std::optional<engine::Runtime> _runtime;
};

/// For a stage that draws every frame and takes the system's events, as the program does, but shows nothing.
void OnOffScreenDisplay(engine::RuntimeOptions& options);

} // namespace test
