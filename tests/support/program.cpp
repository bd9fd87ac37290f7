/*
 * Runs a copy of the built program in a child process, and gathers what it prints and how it ends.
 * The constructor lays out a folder with the program, links to the content and two empty scenes; a
 * test then adds scenes or sets limits, which hold for the runs after that. A run puts the limits
 * and the program into one shell command, starts it with a pipe for its output, reads lines until
 * the pipe closes or time is up, and then collects the exit status. One deadline covers both the
 * reading and the waiting.
 */
#include "tests/support/program.h"

#include "engine/storage/json.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

/// The superuser's threads are never held to a limit, and an ordinary user's count with all that the user runs: this
/// runs the command as nobody, in a user namespace where only its own threads count.
std::vector<std::string> ThreadsApart()
{
    std::vector<std::string> command;
    // The superuser first turns into nobody and drops its extra groups. An ordinary user goes
    // straight to the new namespace.
    if (geteuid() == 0)
        command = {"setpriv", fmt::format("--reuid={}", kNobody), fmt::format("--regid={}", kNobody), "--clear-groups"};
    command.insert(command.end(), {"unshare", "--user"});
    return command;
}

/// Hands the folder to the user that `ThreadsApart` runs as.
void GiveToNobody(const fs::path& folder)
{
    if (geteuid() != 0)
        return;
    // Neither the call nor the iterator follows links, so the content that the folder links to
    // keeps its owner.
    lchown(folder.c_str(), kNobody, kNobody);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        lchown(entry.path().c_str(), kNobody, kNobody);
}

/// Starts the command, a program and its arguments, with its output in a pipe, whose reading end is returned.
std::pair<pid_t, int> Start(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    // `execvp` finds the end of the arguments by this null. The pointers borrow the strings of
    // `command`, which must stay unchanged until then.
    arguments.push_back(nullptr);
    std::array<int, 2> pipe{};
    // Both ends close themselves when a program is executed, but the copy that `dup2` makes does
    // not, so the child keeps just its standard output.
    if (pipe2(pipe.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    const pid_t process = fork();
    if (process == 0) {
        dup2(pipe[1], STDOUT_FILENO);
        execvp(arguments.front(), arguments.data());
        // Reached when the command could not be executed. `_exit` leaves out the exit handlers and
        // the unflushed streams that the child inherited from the test; 127 is also the shell's
        // status for a command not found.
        _exit(127);
    }
    // While the parent held this end open, reading would not reach the end of the output, even
    // after the child had gone.
    close(pipe[1]);
    return {process, pipe[0]};
}

/// Whether a line came before the deadline. A line not yet ended stays in `pending`.
bool ReadLine(int output, std::string& pending, std::string& line, std::chrono::steady_clock::time_point deadline)
{
    while (true) {
        // One read may bring several lines, so those already here are handed out first, even after
        // the deadline.
        if (const size_t end = pending.find('\n'); end != std::string::npos) {
            line = pending.substr(0, end + 1);
            pending.erase(0, end + 1);
            return true;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = output, .events = POLLIN};
        std::array<char, 1000> bytes{};
        const ssize_t count = left.count() > 0 && poll(&ready, 1, static_cast<int>(left.count())) == 1
                                  ? read(output, bytes.data(), bytes.size())
                                  : 0;
        // A passed deadline, a closed pipe and a failed read all end here. Text without a line
        // break is given out once as a last line: "a\nb" yields "a\n", then "b", then false.
        if (count <= 0) {
            line = std::exchange(pending, {});
            return !line.empty();
        }
        pending.append(bytes.data(), static_cast<size_t>(count));
    }
}

} // namespace

std::string ProgramCommand(const std::filesystem::path& program, const std::filesystem::path& home,
                           const std::string& arguments, const std::string& variables)
{
    // `exec` makes the program take over the shell's process, so a signal sent to the process that
    // `Start` returned reaches the program itself. `variables` stand after the fixed settings and
    // can override them. The paths must hold no single quote.
    return fmt::format("cd /; exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME='{}' "
                       "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null {} '{}' {} 2>&1",
                       home.string(), variables, program.string(), arguments);
}

Program::Program()
{
    // Scenes go into a real folder, and the rest of the content is linked, so a test's scenes do
    // not end up in the build folder.
    fs::copy_file(BuildFolder() / "vesk2", Folder() / "vesk2");
    fs::create_directories(Folder() / "content/scenes");
    for (const auto& entry : fs::directory_iterator(BuildFolder() / "content"))
        if (entry.path().filename() != "scenes")
            fs::create_symlink(entry.path(), Folder() / "content" / entry.path().filename());
    AddScene("Resident", "objects:");
    AddScene("StartMenu", "objects:");
}

void Program::AddScene(const std::string& name, const std::string& text)
{
    // An existing scene of that name is replaced. The stream closes at the end of the statement,
    // so the file is complete before a run.
    std::ofstream(Folder() / "content/scenes" / (name + ".yaml")) << text;
}

void Program::UseRealScenes() const
{
    // This removes the links, not what they lead to, and the test's own scenes with them.
    fs::remove_all(Folder() / "content");
    fs::create_symlink(BuildFolder() / "content", Folder() / "content");
}

Program::Outcome Program::Run(const std::string& arguments, const std::string& variables,
                              const WhenRunning& whenRunning) const
{
    std::string limits = _limits.empty() ? "" : _limits + "; ";
    std::vector<std::string> command;
    if (_mostThreads) {
        command = ThreadsApart();
        limits += fmt::format("ulimit -p {}; ", *_mostThreads);
        GiveToNobody(Folder());
    }
    // For the superuser and 8 threads this gives: setpriv with its options, unshare --user,
    // /bin/sh -c "ulimit -p 8; cd /; exec env ...". The limits stand in the same shell as the
    // program, which inherits them.
    command.insert(command.end(),
                   {"/bin/sh", "-c", limits + ProgramCommand(Folder() / "vesk2", Folder(), arguments, variables)});
    const auto [process, output] = Start(command);
    const auto deadline = std::chrono::steady_clock::now() + kLongestRun;

    std::vector<std::string> lines;
    std::string pending;
    for (std::string line; ReadLine(output, pending, line, deadline);)
        if (lines.emplace_back(line).ends_with("is running\n") && whenRunning && !whenRunning(process))
            break;
    close(output);

    int status = 0;
    pid_t ended = 0;
    // Waiting without blocking lets the deadline still count for a program that has closed its
    // output but not ended.
    while ((ended = waitpid(process, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (ended == 0) {
        kill(process, SIGKILL);
        // Collects the killed process, so that it does not linger. Its status is now that of a
        // signal, which gives -1 below.
        waitpid(process, &status, 0);
        ADD_FAILURE() << "the program did not end within " << kLongestRun.count() << " s: " << arguments;
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, lines};
}

void Program::ExpectEveryFileWhole() const
{
    for (const auto& [name, bytes] : ReadFiles(DataFolder()))
        if (name.ends_with(".ksv") || name.ends_with(".json") || name.ends_with(".previous")) {
            // Unreadable text throws and fails the outer expectation; a version other than 1 fails
            // the inner one.
            EXPECT_NO_THROW(EXPECT_EQ(engine::Json::Parse(bytes).Get<int>("version"), 1)) << name;
        }
}

bool Program::CanLimitThreads()
{
    // The copy reads its content through links into the build folder, which that user may not be let into.
    std::vector<std::string> command = ThreadsApart();
    // Tries the same change of user and namespace as a run. If a tool is missing or refused, the
    // status is not 0, and the answer is no.
    command.insert(command.end(), {"test", "-r", (BuildFolder() / "content/project.yaml").string()});
    const auto [process, output] = Start(command);
    close(output);
    int status = 0;
    waitpid(process, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Program::WhenRunning Program::Signal(int signal)
{
    return [signal](pid_t process) {
        kill(process, signal);
        return true;
    };
}

} // namespace test
