#pragma once

#include <filesystem>

/// The baked content, which lies beside the program.
std::filesystem::path ContentFolder();

/// Where saves and options live: vesk2 in $XDG_DATA_HOME, or else in ~/.local/share. Throws when there is no home.
std::filesystem::path DataFolder();
