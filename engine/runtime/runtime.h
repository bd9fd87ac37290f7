#pragma once

#include "engine/audio/sound_output.h"
#include "engine/window/application.h"
#include "engine/window/window.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class TypeRegistry;

/// Everything from outside that a run depends on. The same options and inputs give the same game.
struct RuntimeOptions {
    std::filesystem::path contentFolder;
    /// Where saves and preferences live.
    std::filesystem::path dataFolder;
    /// Adds the types of the layers above the engine.
    std::function<void(TypeRegistry&)> registerTypes;
    /// The program passes `OpenDeviceOutput`. It is called on a worker.
    std::function<std::unique_ptr<SoundOutput>()> openSoundOutput = OpenSilentOutput;

    /// What `Start` will be given, where that is known. The scene is then read while the window opens.
    std::optional<std::string> expectedScene;

    Drawing drawing = Drawing::OnRequest;
    /// A window of this size; without one the game starts full screen.
    std::optional<Vec2Int> screenSize;
    Host host;

    uint64_t seed = 0;
    std::chrono::system_clock::time_point startDate;
    /// Frames wait for background work, so that a load always takes the same number of them.
    bool isRepeatable = false;
};

/// Owns the engine's services and runs frames. Only one exists at a time.
class Runtime {
public:
    /// Throws, with one line that says why, when the machine or the content cannot run the game.
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    /// Loads the resident scene and gives it one frame, then loads the first scene: the named one, or for an empty
    /// name the project's. Throws when either cannot be used.
    void Start(const std::string& firstScene);

    /// Runs one frame that covers this many seconds.
    void RunFrame(float seconds);

    /// Runs the quit steps while the scene still lives.
    void Quit();

private:
    struct Services;
    std::unique_ptr<Services> _services;
};

} // namespace engine
