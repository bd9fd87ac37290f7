/*
 * Takes an exclusive `flock` on a file named `lock` in the folder and holds it for as long as the
 * descriptor stays open. The constructor does not wait: a lock held elsewhere throws, while other
 * system errors are logged and leave the descriptor at -1, which the destructor skips.
 */
#include "engine/storage/folder_lock.h"

#include "engine/base/log.h"
#include "engine/storage/durable_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Whatever else bears the lock file's name, a folder or a link, is set aside: no copy of the game can be holding it.
int OpenLockFile(const fs::path& file)
{
    // `symlink_status` looks at a link itself, not at its target.
    if (const fs::file_status status = fs::symlink_status(file); fs::exists(status) && !fs::is_regular_file(status))
        DurableFile::SetAside(file);
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category());
    return descriptor;
}

} // namespace

FolderLock::FolderLock(const fs::path& folder)
{
    try {
        fs::create_directories(folder);
        _descriptor = OpenLockFile(folder / "lock");
    } catch (const std::system_error& failure) {
        Log::Warning("cannot lock the data folder {}: {}", folder.string(), failure.code().message());
        return;
    }
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;
    // Saved first, because `close` may overwrite `errno`. The closing is done by hand, as no
    // destructor runs for an object whose constructor throws.
    const int reason = errno;
    ::close(std::exchange(_descriptor, -1));
    if (reason == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", folder.string()));
    Log::Warning("cannot lock the data folder {}: {}", folder.string(), std::strerror(reason));
}

FolderLock::~FolderLock()
{
    if (_descriptor >= 0)
        ::close(_descriptor);
}

} // namespace engine
