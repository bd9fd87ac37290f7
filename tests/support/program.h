#pragma once

#include <filesystem>
#include <string>

namespace test {

/// The shell command that runs a copy of the program as a player would, but in a home of its own, without a display
/// or a sound card, and with everything that it says on the standard output.
std::string ProgramCommand(const std::filesystem::path& program, const std::filesystem::path& home,
                           const std::string& arguments, const std::string& variables = "");

} // namespace test
