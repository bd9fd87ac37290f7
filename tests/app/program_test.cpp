/*
 * Tests the game as a whole by starting it with arguments and environment variables, then checking
 * its exit code and the lines it prints. Run returns the two as a pair, so tests that care only
 * for the messages look at its second part. The tests change the content under Folder() to set up
 * a fault, and look in the data folder for what a run has left behind.
 */
#include "tests/support/program.h"
#include "tests/support/stage.h"

#include <csignal>
#include <fstream>

namespace test {
namespace {

namespace fs = std::filesystem;

TEST_F(Program, AnswersHelpAndVersionWithoutADisplay)
{
    // The version must be the sole line of output, while the help may have others around the one
    // looked for.
    EXPECT_THAT(Run("--version", "SDL_VIDEODRIVER="), FieldsAre(0, ElementsAre(MatchesRegex("vesk2 [0-9.]+\n"))));
    EXPECT_THAT(Run("--help", "SDL_VIDEODRIVER="), FieldsAre(0, Contains(HasSubstr("--size WxH"))));
}

TEST_F(Program, PlaysItsFramesFromAnyFolderAndQuits)
{
    AddScene("Other", "objects: {Thing: {}}");
    // Zero is a valid number of frames: the program starts and quits without an error.
    EXPECT_THAT(Run("--frames 0"), RanCleanly());
    EXPECT_THAT(Run("--size 320x200 --scene Other --frames 3"), RanCleanly());
}

TEST_F(Program, OnASignalQuitsNormallyAndLeavesItsOptionsInTheDataFolder)
{
    UseRealScenes();
    // No number of frames is given, so it is the signal that ends the run.
    EXPECT_THAT(Run("--size 64x64", "", Signal(SIGINT)), RanCleanly());
    EXPECT_TRUE(fs::exists(DataFolder() / "preferences.json"));
    // The second run moves the data folder through XDG_DATA_HOME, below which the game uses a
    // folder of its own, vesk2. It also covers the other signal.
    EXPECT_THAT(Run("--size 64x64", "XDG_DATA_HOME=" + Folder().string() + "/data", Signal(SIGTERM)), RanCleanly());
    EXPECT_TRUE(fs::exists(Folder() / "data/vesk2/preferences.json"));
}

TEST_F(Program, SaysInOneLineThatThereIsNoSoundCard)
{
    // An empty ALSA configuration leaves OpenAL's only permitted driver without a device. The
    // matcher wants exactly two lines, so a second complaint about sound would fail the test, and
    // the exit code must still be 0.
    EXPECT_THAT(Run("--size 64x64 --frames 1", "ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null"),
                FieldsAre(0, ElementsAre(StartsWith("warning: No sound device"), HasSubstr("is running"))));
}

TEST_F(Program, SavesTheLevelWhenItIsTerminated)
{
    UseRealScenes();
    // The signal comes with no other request to save, so the file can only stem from the way the
    // program quits.
    EXPECT_THAT(Run("--size 64x64 --scene City", "", Signal(SIGTERM)), RanCleanly());
    EXPECT_THAT(ReadFiles(DataFolder())["City.ksv"], HasSubstr("QuestData"));
}

TEST_F(Program, RefusesBadInputInOneLine)
{
    // Each case gives the arguments, the environment and words that the message must contain,
    // mostly the offending piece itself.
    const struct {
        const char* arguments;
        const char* variables;
        const char* words;
    } cases[] = {
        {"--fast", "", "--fast"},
        {"stray", "", "stray"},
        {"--size", "", "--size"},
        {"--size 640", "", "'640'"},
        {"--size 0x10", "", "'0x10'"},
        {"--size 10x99999999999", "", "WxH"},
        {"--frames=-1", "", "'-1'"},
        {"--frames 2.5", "", "'2.5'"},
        {"--scene Nowhere", "", "no scene 'Nowhere'"},
        {"--scene ../project", "", "no scene"},
        {"--scene Resident", "", "no scene 'Resident'"},
        {"--scene ''", "", "no scene ''"},
        {"", "SDL_VIDEODRIVER=", "no display"},
        {"", "SDL_VIDEODRIVER= DISPLAY=:7777", "cannot open the display"},
        {"", "SDL_VIDEODRIVER=dummy", "OpenGL"},
    };
    for (const auto& [arguments, variables, words] : cases)
        EXPECT_THAT(Run(arguments, variables), FailedSaying(words)) << arguments << variables;

    // This comes after the loop so that the cases above run with the content in place.
    fs::remove_all(Folder() / "content");
    EXPECT_THAT(Run(""), FailedSaying("content is missing"));
}

TEST_F(Program, SaysWhatAnOptionNeedsWhenItsValueIsMissing)
{
    const struct {
        const char* option;
        const char* needs;
    } options[] = {
        {"--size", "--size needs a window's size, WxH"},
        {"--scene", "--scene needs a scene's name"},
        {"--frames", "--frames needs a number of frames"},
    };
    // Last, before another option with or without its value, before the help, and with an empty value.
    const char* forms[] = {"--frames 1 {}", "{} --frames 30", "{} --scene=City", "{} --help", "{}= --frames 3"};
    for (const auto& [option, needs] : options)
        for (const char* form : forms) {
            // Three options in five forms make fifteen runs. "{} --frames 30" with --size gives
            // "--size --frames 30", where the next option must not be taken for the size. The
            // format is chosen at run time, hence fmt::runtime.
            const std::string arguments = fmt::format(fmt::runtime(form), option);
            EXPECT_THAT(Run(arguments), FailedSaying(needs)) << arguments;
        }
}

TEST_F(Program, ASecondCopyOnTheSameDataFolderSaysSoAndTouchesNothingThere)
{
    const fs::path data = DataFolder();
    // The first copy lives in this process and holds the folder until the test ends, while Run
    // starts the second.
    const Stage first([&data](RuntimeOptions& options) { options.dataFolder = data; });
    // Written once the first copy is up, so that its own start cannot alter the file.
    std::ofstream(data / "Global.ksv") << "as it was";
    // Times reveal a file rewritten with the same contents, which comparing the contents alone
    // would miss.
    const auto times = [&data] {
        std::map<fs::path, fs::file_time_type> times;
        for (const auto& entry : fs::directory_iterator(data))
            times[entry.path()] = entry.last_write_time();
        return times;
    };
    const Files files = ReadFiles(data);
    const auto timesBefore = times();

    EXPECT_THAT(Run("--size 64x64 --frames 1"),
                FailedSaying("another copy of the game is using the data folder " + data.string()));
    EXPECT_EQ(ReadFiles(data), files);
    EXPECT_EQ(times(), timesBefore);
}

TEST_F(Program, NamesABrokenSoundProjectInTheLog)
{
    // The real sounds, but for the project that lists them.
    fs::remove(Folder() / "content/sound");
    // A folder of links stands in for the original, so that the broken project can be written here
    // without touching the build's own.
    fs::create_directory(Folder() / "content/sound");
    for (const auto& entry : fs::directory_iterator(BuildFolder() / "content/sound"))
        if (entry.path().filename() != "project.yaml")
            fs::create_symlink(entry.path(), Folder() / "content/sound" / entry.path().filename());
    const auto namesTheProject = Contains(AllOf(StartsWith("error: "), HasSubstr("sound/project.yaml")));

    EXPECT_THAT(Run("--size 64x64 --frames 0").second, namesTheProject) << "missing";
    // The list is left unclosed, which is not valid YAML. The unnamed stream closes at the end of
    // this statement, so the text is on disk before the next run.
    std::ofstream(Folder() / "content/sound/project.yaml") << "events: [";
    EXPECT_THAT(Run("--size 64x64 --frames 0").second, namesTheProject) << "garbled";
}

TEST_F(Program, PointsAtAMistakeInAScene)
{
    // The misspelt key is deliberate and stands on the third line, which the message must name.
    AddScene("Faulty", "objects:\n  Thing:\n    positon: [1, 2]\n");
    EXPECT_THAT(Run("--scene Faulty --frames 1").second,
                Contains(AllOf(StartsWith("error: "), HasSubstr("Faulty.yaml:3"), HasSubstr("positon"))));
}

} // namespace
} // namespace test
