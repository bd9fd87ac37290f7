#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// Small files that survive a crash or a power cut at any moment. Each function throws when the system refuses.
namespace engine::DurableFile {

/// The most bytes that a file may hold, for reading and writing alike. Hundreds of times the largest save.
inline constexpr uintmax_t kLargestFile = 1U << 20U;

std::string Read(const std::filesystem::path& file);

/// Afterwards the file has all of its old bytes or all of the new ones. The old ones live on at `PreviousOf`.
/// Bytes too many for `Read` are refused before anything changes.
void Write(const std::filesystem::path& file, std::string_view bytes);

/// Removes the file and its previous version.
void Delete(const std::filesystem::path& file);

/// Moves the file to a name that nothing else has or will ever write to.
void SetAside(const std::filesystem::path& file);

std::filesystem::path PreviousOf(const std::filesystem::path& file);

} // namespace engine::DurableFile
