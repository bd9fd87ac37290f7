#pragma once

#include "engine/base/math.h"

#include <optional>
#include <string>

/// What the user asked of the program.
struct CommandLine {
    /// The help or the version, to be printed in place of playing.
    std::string answer;
    std::optional<engine::Vec2Int> windowSize;
    /// Unset for the usual one.
    std::optional<std::string> firstScene;
    std::optional<long> frames;
};

/// Throws, with one line that says what is wrong, for anything that the program does not take.
CommandLine ParseCommandLine(int count, const char* const* arguments);
