#pragma once

#include <filesystem>

namespace engine {

/// Keeps a folder to this process while it lives, so that a second copy of the game cannot write there as well.
/// The system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    /// Throws, naming the folder, when another process holds it. Where the system gives no lock at all, it warns and
    /// holds nothing, so that play goes on as it would without one.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

} // namespace engine
