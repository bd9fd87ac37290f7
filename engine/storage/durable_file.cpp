#include "engine/storage/durable_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace engine::DurableFile {
namespace {

namespace fs = std::filesystem;

/// Hundreds of times the largest save.
constexpr uintmax_t kLargestFile = 1U << 20U;

[[noreturn]] void ThrowSystemError()
{
    throw std::system_error(errno, std::generic_category());
}

/// An open file or folder.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))
    {
        if (_number < 0)
            ThrowSystemError();
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(_number); }

    void Write(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(_number, bytes.data(), bytes.size());
            if (written >= 0)
                bytes.remove_prefix(written);
            else if (errno != EINTR)
                ThrowSystemError();
        }
    }

    void Sync() const
    {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (::fsync(_number) != 0 && errno != EINVAL)
            ThrowSystemError();
    }

private:
    int _number;
};

fs::path WithSuffix(fs::path file, std::string_view suffix)
{
    return file += suffix;
}

void SyncFolderOf(const fs::path& file)
{
    Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

/// By a second name rather than a move, so that there is no moment without the file.
void KeepAsPrevious(const fs::path& file)
{
    fs::remove(PreviousOf(file));
    std::error_code cannotLink;
    fs::create_hard_link(file, PreviousOf(file), cannotLink);
    if (cannotLink)
        fs::copy_file(file, PreviousOf(file));
}

void WriteThrough(const fs::path& temporary, const fs::path& file, std::string_view bytes)
{
    const Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    output.Write(bytes);
    output.Sync();
    if (fs::exists(file))
        KeepAsPrevious(file);
    fs::rename(temporary, file);
    SyncFolderOf(file);
}

} // namespace

std::string Read(const fs::path& file)
{
    const uintmax_t size = fs::file_size(file);
    if (size > kLargestFile)
        throw std::runtime_error("it is too large");
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("it cannot be read");
    return bytes;
}

void Write(const fs::path& file, std::string_view bytes)
{
    const fs::path temporary = WithSuffix(file, ".new");
    try {
        fs::create_directories(file.parent_path());
        WriteThrough(temporary, file, bytes);
    } catch (const std::exception&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void Delete(const fs::path& file)
{
    fs::remove(PreviousOf(file));
    if (fs::remove(file))
        SyncFolderOf(file);
}

void SetAside(const fs::path& file)
{
    for (int number = 1;; ++number) {
        const fs::path aside = WithSuffix(file, fmt::format(".aside{}", number));
        if (!fs::exists(fs::symlink_status(aside))) {
            fs::rename(file, aside);
            return;
        }
    }
}

fs::path PreviousOf(const fs::path& file)
{
    return WithSuffix(file, ".previous");
}

} // namespace engine::DurableFile
