/*
 * Serves content by name from three places: bytes held in memory, YAML trees parsed ahead of time,
 * and files on disk. Bytes in memory win over the disk, and a tree read ahead wins over both when
 * YAML is asked for. The two maps share one mutex, which is held for lookups and changes but not
 * while a file is read or parsed.
 */
#include "engine/scene/content_files.h"

#include <fstream>

namespace engine {
namespace {

bool StaysInside(const std::string& name)
{
    // Judges the text alone, so a harmless name such as `a..b` is refused as well.
    return !name.starts_with('/') && name.find("..") == std::string::npos;
}

} // namespace

bool ContentFiles::Exists(const std::string& name) const
{
    std::error_code ignored;
    return FindOverlaid(name) || (StaysInside(name) && std::filesystem::is_regular_file(_folder / name, ignored));
}

std::filesystem::path ContentFiles::PathOf(const std::string& name) const
{
    if (!StaysInside(name))
        throw std::runtime_error(fmt::format("'{}' lies outside the content folder", name));
    return _folder / name;
}

std::string ContentFiles::Read(const std::string& name) const
{
    if (auto overlaid = FindOverlaid(name))
        return std::move(*overlaid);
    const std::filesystem::path path = PathOf(name);
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    // When the size cannot be had, the buffer is empty and the read is skipped. A file that has
    // shrunk since then fails the read and throws.
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    return bytes;
}

DataNode ContentFiles::ReadYaml(const std::string& name) const
{
    // The shared pointer keeps the tree alive during the copy, even if another thread calls
    // `ForgetReadAhead` meanwhile.
    if (const std::shared_ptr<const DataNode> file = FindReadAhead(name))
        return *file;
    return ParseYaml(Read(name), name);
}

std::shared_ptr<const DataNode> ContentFiles::ReadYamlAhead(const std::string& name)
{
    if (FindReadAhead(name))
        return nullptr;
    auto file = std::make_shared<const DataNode>(ParseYaml(Read(name), name));
    const std::scoped_lock lock(_mutex);
    return _readAhead[name] = std::move(file);
}

void ContentFiles::ForgetReadAhead()
{
    const std::scoped_lock lock(_mutex);
    _readAhead.clear();
}

void ContentFiles::Overlay(const std::string& name, std::string bytes)
{
    const std::scoped_lock lock(_mutex);
    _overlaid[name] = std::move(bytes);
    // A tree parsed from the hidden bytes would otherwise still be served by `ReadYaml`.
    _readAhead.erase(name);
}

std::optional<std::string> ContentFiles::FindOverlaid(const std::string& name) const
{
    const std::scoped_lock lock(_mutex);
    const auto file = _overlaid.find(name);
    return file != _overlaid.end() ? std::optional(file->second) : std::nullopt;
}

std::shared_ptr<const DataNode> ContentFiles::FindReadAhead(const std::string& name) const
{
    const std::scoped_lock lock(_mutex);
    const auto file = _readAhead.find(name);
    return file != _readAhead.end() ? file->second : nullptr;
}

} // namespace engine
