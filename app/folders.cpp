#include "app/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace {

/// A relative path would scatter saves over whichever folders the game was started from, so it counts as unset.
std::optional<std::filesystem::path> FolderIn(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value == '/' ? std::optional<std::filesystem::path>(value) : std::nullopt;
}

std::filesystem::path HomeFolder()
{
    if (const auto home = FolderIn("HOME"))
        return *home;
    if (const passwd* user = getpwuid(getuid()))
        return user->pw_dir;
    throw std::runtime_error("there is no folder to keep saves in: set HOME or XDG_DATA_HOME");
}

} // namespace

std::filesystem::path ContentFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

std::filesystem::path DataFolder()
{
    const auto dataHome = FolderIn("XDG_DATA_HOME");
    return (dataHome ? *dataHome : HomeFolder() / ".local/share") / "vesk2";
}
