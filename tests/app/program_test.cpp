#include "tests/support/folders.h"
#include "tests/support/matchers.h"
#include "tests/support/program.h"
#include "tests/support/stage.h"

#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace test {
namespace {

namespace fs = std::filesystem;

/// A copy of the real program beside the real content, but with scenes of the test's own and a home of its own.
class Program : public Test {
protected:
    /// The exit status and the lines printed.
    using Outcome = std::pair<int, std::vector<std::string>>;

    Program()
    {
        fs::copy_file(BuildFolder() / "vesk2", Folder() / "vesk2");
        fs::create_directories(Folder() / "content/scenes");
        for (const auto& entry : fs::directory_iterator(BuildFolder() / "content"))
            if (entry.path().filename() != "scenes")
                fs::create_symlink(entry.path(), Folder() / "content" / entry.path().filename());
        AddScene("Resident", "objects:");
        AddScene("StartMenu", "objects:");
    }

    const fs::path& Folder() const { return _folder.Path(); }

    void AddScene(const std::string& name, const std::string& text)
    {
        std::ofstream(Folder() / "content/scenes" / (name + ".yaml")) << text;
    }

    void UseRealScenes() const
    {
        fs::remove_all(Folder() / "content");
        fs::create_symlink(BuildFolder() / "content", Folder() / "content");
    }

    /// Sends the signal, if there is one, as soon as the game runs.
    Outcome Run(const std::string& arguments, const std::string& variables = "", int signal = 0) const
    {
        const std::string command = "echo $$; " + ProgramCommand(Folder() / "vesk2", Folder(), arguments, variables);
        FILE* output = popen(command.c_str(), "r");
        std::array<char, 1000> line{};
        const pid_t process = std::stoi(std::fgets(line.data(), line.size(), output));

        std::vector<std::string> lines;
        while (std::fgets(line.data(), line.size(), output) != nullptr)
            if (lines.emplace_back(line.data()).ends_with("is running\n") && signal != 0)
                kill(process, signal);
        const int status = pclose(output);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, lines};
    }

    static auto RanCleanly()
    {
        return FieldsAre(0, AllOf(Contains(EndsWith("is running\n")), Each(Not(ContainsRegex("^(error|warning)")))));
    }

    static auto FailedSaying(const std::string& words)
    {
        return FieldsAre(1, ElementsAre(AllOf(StartsWith("error: "), HasSubstr(words))));
    }

private:
    TemporaryFolder _folder;
};

TEST_F(Program, AnswersHelpAndVersionWithoutADisplay)
{
    EXPECT_THAT(Run("--version", "SDL_VIDEODRIVER="), FieldsAre(0, ElementsAre(MatchesRegex("vesk2 [0-9.]+\n"))));
    EXPECT_THAT(Run("--help", "SDL_VIDEODRIVER="), FieldsAre(0, Contains(HasSubstr("--size WxH"))));
}

TEST_F(Program, PlaysItsFramesFromAnyFolderAndQuits)
{
    AddScene("Other", "objects: {Thing: {}}");
    EXPECT_THAT(Run("--frames 0"), RanCleanly());
    EXPECT_THAT(Run("--size 320x200 --scene Other --frames 3"), RanCleanly());
}

TEST_F(Program, OnASignalQuitsNormallyAndLeavesItsOptionsInTheDataFolder)
{
    UseRealScenes();
    EXPECT_THAT(Run("--size 64x64", "", SIGINT), RanCleanly());
    EXPECT_TRUE(fs::exists(Folder() / ".local/share/vesk2/preferences.json"));
    EXPECT_THAT(Run("--size 64x64", "XDG_DATA_HOME=" + Folder().string() + "/data", SIGTERM), RanCleanly());
    EXPECT_TRUE(fs::exists(Folder() / "data/vesk2/preferences.json"));
}

TEST_F(Program, SaysInOneLineThatThereIsNoSoundCard)
{
    EXPECT_THAT(Run("--size 64x64 --frames 1", "ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null"),
                FieldsAre(0, ElementsAre(StartsWith("warning: No sound device"), HasSubstr("is running"))));
}

TEST_F(Program, SavesTheLevelWhenItIsTerminated)
{
    UseRealScenes();
    EXPECT_THAT(Run("--size 64x64 --scene City", "", SIGTERM), RanCleanly());
    EXPECT_THAT(ReadFiles(Folder() / ".local/share/vesk2")["City.ksv"], HasSubstr("QuestData"));
}

TEST_F(Program, RefusesBadInputInOneLine)
{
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

    fs::remove_all(Folder() / "content");
    EXPECT_THAT(Run(""), FailedSaying("content is missing"));
}

TEST_F(Program, ASecondCopyOnTheSameDataFolderSaysSoAndTouchesNothingThere)
{
    const fs::path data = Folder() / ".local/share/vesk2";
    const Stage first([&data](RuntimeOptions& options) { options.dataFolder = data; });
    std::ofstream(data / "Global.ksv") << "as it was";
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

TEST_F(Program, PointsAtAMistakeInAScene)
{
    AddScene("Faulty", "objects:\n  Thing:\n    positon: [1, 2]\n");
    EXPECT_THAT(Run("--scene Faulty --frames 1").second,
                Contains(AllOf(StartsWith("error: "), HasSubstr("Faulty.yaml:3"), HasSubstr("positon"))));
}

} // namespace
} // namespace test
