#include "app/command_line.h"
#include "app/folders.h"
#include "app/register_types.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/content_files.h"
#include "engine/scene/project_settings.h"
#include "engine/window/frame_pacer.h"

#include <random>

using namespace engine;

namespace {

/// Ending normally takes a twentieth of a second, and a sixth under the sanitizers. A library that waits for ever, as a
/// software rasteriser without the threads it asked for does, must not keep the data folder locked: the next start
/// would be refused.
constexpr std::chrono::seconds kLongestEnding{5};

/// Fails before a window or the sound card is opened for nothing.
void CheckContent(const std::optional<std::string>& firstScene)
{
    const ContentFiles files(ContentFolder());
    if (!files.Exists("project.yaml"))
        throw std::runtime_error(fmt::format("the game's content is missing from {}", ContentFolder().string()));
    if (firstScene && !ProjectSettings().CanStartIn(*firstScene))
        throw std::runtime_error(fmt::format("there is no scene '{}'", *firstScene));
}

RuntimeOptions OptionsFor(const CommandLine& line)
{
    RuntimeOptions options;
    options.contentFolder = ContentFolder();
    options.dataFolder = DataFolder();
    options.registerTypes = RegisterAllTypes;
    options.openSoundOutput = OpenDeviceOutput;
    options.expectedScene = line.firstScene.value_or("");
    options.drawing = Drawing::EveryFrame;
    options.screenSize = line.windowSize;
    options.seed = std::random_device()();
    options.startDate = std::chrono::system_clock::now();
    return options;
}

void Play(const CommandLine& line)
{
    CheckContent(line.firstScene);
    Application::QuitOnSignals();
    Runtime runtime(OptionsFor(line));
    runtime.Start(line.firstScene.value_or(""));
    Log::Info("Vesk 2 {} is running", Application::Version());

    FramePacer pacer;
    for (long frame = 0; frame != line.frames && !Application::IsQuitting(); ++frame)
        runtime.RunFrame(pacer.WaitForNextFrame());
    runtime.Quit();
    Application::EndWithin(kLongestEnding, EXIT_SUCCESS);
}

} // namespace

int main(int count, char** arguments)
{
    try {
        const CommandLine line = ParseCommandLine(count, arguments);
        if (line.answer.empty())
            Play(line);
        else
            fmt::print("{}", line.answer);
        return EXIT_SUCCESS;
    } catch (const std::bad_alloc&) {
        Log::Error("there is not enough memory to run the game");
        return EXIT_FAILURE;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
