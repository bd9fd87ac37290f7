#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace test {

/// The folder that holds the programs and the baked content.
std::filesystem::path BuildFolder();

/// The bytes of each file in a folder, by name.
using Files = std::map<std::string, std::string>;
Files ReadFiles(const std::filesystem::path& folder);

/// A fresh folder that goes, with all it holds, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace test
