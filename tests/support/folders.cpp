/*
 * Finds the running program's folder, reads the files of a folder into memory and owns temporary
 * folders.
 */
#include "tests/support/folders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace test {

std::filesystem::path BuildFolder()
{
    // The link names the running program itself, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Files ReadFiles(const std::filesystem::path& folder)
{
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename()] = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
    return files;
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "vesk2-test-XXXXXX";
    // mkdtemp writes the final name over the X's in the string itself, so pattern holds the real
    // path afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // With an error code a failed removal does not throw, which from a destructor would end the
    // program.
    std::filesystem::remove_all(_path, ignored);
}

} // namespace test
