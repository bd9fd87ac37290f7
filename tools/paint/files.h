#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace paint {

/// Both throw on failure. Writing creates the folders that it needs.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace paint
