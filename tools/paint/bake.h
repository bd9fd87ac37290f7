#pragma once

#include <filesystem>

namespace paint {

/// Bakes a sheet into `stem.webp` and `stem.sprite` for its base, the same pair in `stem/` for each part, a depfile
/// `stem.d`, and last of all `stem.stamp`. Throws one line that names the source.
void Bake(const std::filesystem::path& source, const std::filesystem::path& stem);

} // namespace paint
