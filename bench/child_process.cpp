/*
 * Runs a program that lies beside this one, with its standard output on a pipe, and collects the
 * numbers it prints. The order in NumbersFrom matters: start the child, close the writing end
 * here, read, and only then wait, since a child that fills the pipe while nobody reads would never
 * end.
 */
#include "bench/child_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace bench {
namespace {

/// 0 when it cannot be started.
pid_t Spawn(std::vector<std::string> words, int output)
{
    // One more than there are words: the last pointer stays null and marks the end of the
    // arguments.
    std::vector<char*> pointers(words.size() + 1);
    std::transform(words.begin(), words.end(), pointers.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy lacks the close-on-exec flag that both ends of the pipe carry, so the child keeps
    // the pipe as its standard output only.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawn(&child, pointers.front(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : 0;
}

std::vector<double> ReadNumbersAndClose(int input)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(fdopen(input, "r"), std::fclose);
    std::vector<double> numbers;
    for (double number = 0; std::fscanf(stream.get(), "%lf", &number) == 1;)
        numbers.push_back(number);
    return numbers;
}

} // namespace

std::filesystem::path BuildFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::vector<double> NumbersFrom(const std::string& program, std::vector<std::string> arguments)
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    arguments.insert(arguments.begin(), BuildFolder() / program);
    const pid_t child = Spawn(std::move(arguments), ends[1]);
    // While this end stayed open, the reader would never see the end of the output.
    close(ends[1]);
    std::vector<double> numbers = ReadNumbersAndClose(ends[0]);

    int status = 0;
    // A child that did not start is reported only here, after an empty read has closed the other
    // end. A status other than 0 means a failing exit code or a signal.
    if (child == 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(fmt::format("{} failed", program));
    return numbers;
}

} // namespace bench
