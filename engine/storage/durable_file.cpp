#include "engine/storage/durable_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace engine::DurableFile {
namespace {

namespace fs = std::filesystem;

/// A temporary file is named after the file that it will become, and these letters are then made unique.
constexpr std::string_view kTemporaryMark = ".new.";
constexpr std::string_view kUniqueLetters = "XXXXXX";

[[noreturn]] void ThrowSystemError()
{
    throw std::system_error(errno, std::generic_category());
}

/// An open file or folder.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number)
    {
        if (_number < 0)
            ThrowSystemError();
    }
    Descriptor(const fs::path& path, int flags) : Descriptor(::open(path.c_str(), flags | O_CLOEXEC)) {}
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

/// Frees the name. A folder there, left by whatever and holding whatever, is set aside rather than emptied.
void MakeRoom(const fs::path& path)
{
    if (fs::is_directory(fs::symlink_status(path)))
        SetAside(path);
    else
        fs::remove(path);
}

/// By a second name rather than a move, so that there is no moment without the file.
void KeepAsPrevious(const fs::path& file)
{
    MakeRoom(PreviousOf(file));
    std::error_code cannotLink;
    fs::create_hard_link(file, PreviousOf(file), cannotLink);
    if (cannotLink)
        fs::copy_file(file, PreviousOf(file));
}

void WriteThrough(const Descriptor& output, const fs::path& temporary, const fs::path& file, std::string_view bytes)
{
    output.Write(bytes);
    output.Sync();
    if (fs::exists(file))
        KeepAsPrevious(file);
    fs::rename(temporary, file);
    SyncFolderOf(file);
}

/// What a write that was cut short left behind. Only one copy of the game writes to the folder at a time, so none of
/// them is still being written.
void RemoveLeftoversOf(const fs::path& file)
{
    const std::string start = WithSuffix(file.filename(), kTemporaryMark);
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = entry.path().filename();
        const bool isLeftover = name.starts_with(start) && name.size() == start.size() + kUniqueLetters.size();
        if (isLeftover && entry.is_regular_file(ignored))
            fs::remove(entry.path(), ignored);
    }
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
    if (bytes.size() > kLargestFile)
        throw std::runtime_error(fmt::format("{} bytes would be too large to read back", bytes.size()));
    fs::create_directories(file.parent_path());
    RemoveLeftoversOf(file);
    // A name of its own, so that no leftover of any kind can stand in its way.
    std::string temporary = WithSuffix(WithSuffix(file, kTemporaryMark), kUniqueLetters);
    const Descriptor output(::mkostemp(temporary.data(), O_CLOEXEC));
    try {
        WriteThrough(output, temporary, file, bytes);
    } catch (const std::exception&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

void Delete(const fs::path& file)
{
    MakeRoom(PreviousOf(file));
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
