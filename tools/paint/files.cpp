/*
 * Moves whole files in and out of memory in binary mode, so that bytes pass unchanged.
 */
#include "tools/paint/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace paint {

std::string ReadFile(const std::filesystem::path& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    // A bare file name has an empty parent path; made absolute, it names a real folder.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out a late write error while it can still be thrown; the destructor
    // would swallow it.
    if (!(file << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace paint
