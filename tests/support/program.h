#pragma once

#include "tests/support/folders.h"
#include "tests/support/matchers.h"

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>

namespace test {

/// The shell command that runs a copy of the program as a player would, but in a home of its own, without a display
/// or a sound card, and with everything that it says on the standard output.
std::string ProgramCommand(const std::filesystem::path& program, const std::filesystem::path& home,
                           const std::string& arguments, const std::string& variables = "");

/// A copy of the real program beside the real content, but with scenes of the test's own and a home of its own.
class Program : public Test {
protected:
    /// The exit status, -1 after a signal, and the lines printed.
    using Outcome = std::pair<int, std::vector<std::string>>;
    /// Given the process as soon as the game runs. Returns whether to go on reading what it prints.
    using WhenRunning = std::function<bool(pid_t)>;

    /// A run that has not ended by then is killed, and fails the test.
    static constexpr std::chrono::seconds kLongestRun{60};

    Program();

    const std::filesystem::path& Folder() const { return _folder.Path(); }
    std::filesystem::path DataFolder() const { return Folder() / ".local/share/vesk2"; }

    void AddScene(const std::string& name, const std::string& text);
    void UseRealScenes() const;
    /// Shell commands such as `ulimit -v 100000`, for the runs that follow.
    void LimitTo(const std::string& limits) { _limits = limits; }
    /// The runs that follow may have this many threads, or none for no limit, as for a user who runs nothing else.
    /// Whether the system can hold a copy to that, with its content in reach, is for `CanLimitThreads` to say.
    void LimitThreadsTo(std::optional<int> count) { _mostThreads = count; }
    static bool CanLimitThreads();

    Outcome Run(const std::string& arguments, const std::string& variables = "",
                const WhenRunning& whenRunning = {}) const;
    /// Sends the signal and goes on reading.
    static WhenRunning Signal(int signal);

    /// Every save and preferences file in the data folder, and each one's previous version, can be read.
    void ExpectEveryFileWhole() const;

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
    std::string _limits;
    std::optional<int> _mostThreads;
};

} // namespace test
