#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

/// The folder that holds the programs and the baked content.
std::filesystem::path BuildFolder();

/// Runs a program of the build folder to its end, and reads the numbers that it prints. Throws when it fails.
std::vector<double> NumbersFrom(const std::string& program, std::vector<std::string> arguments = {});

} // namespace bench
