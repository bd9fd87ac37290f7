/*
 * Keeps one ValueFile for each name opened, and a pointer to the current one. Open checks the name
 * and refreshes from disk. WriteGroup holds commits back until its end, or restores a copy on
 * failure.
 */
#include "engine/storage/save_store.h"

#include <utility>

namespace engine {
namespace {

bool IsPlainFileName(const std::string& name)
{
    const auto isSeparator = [](char letter) { return letter == '/' || letter == '\\' || letter == '\0'; };
    return !name.empty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), isSeparator);
}

} // namespace

void SaveStore::WriteGroup(const std::string& fileName, const std::function<void()>& write)
{
    Select(fileName);
    ValueFile& file = Current();
    // It also holds earlier saves that have not reached the disk, so undoing loses only what
    // `write` did.
    const ValueFile before = file;
    ValueFile* const outer = std::exchange(_beingWritten, &file);
    try {
        write();
    } catch (...) {
        _beingWritten = outer;
        file = before;
        throw;
    }
    _beingWritten = outer;
    // A group directly inside another on the same file leaves the write to the outer one.
    if (outer != &file)
        file.Commit();
}

void SaveStore::ReadGroup(const std::string& fileName, const std::function<void()>& read)
{
    Select(fileName);
    Current().ReadTogether(read);
}

std::vector<std::string> SaveStore::Keys() const
{
    std::vector<std::string> keys;
    for (const JsonMember& member : Current().Values().As<Json::Members>())
        keys.push_back(member.key);
    return keys;
}

ValueFile& SaveStore::Open(const std::string& fileName)
{
    if (!IsPlainFileName(fileName))
        throw std::invalid_argument(fmt::format("'{}' is not the name of a file in the data folder", fileName));
    // A map never moves its entries, so the pointers kept to them stay good as files are added.
    ValueFile& file = _files.try_emplace(fileName, _folder / fileName).first->second;
    file.Refresh();
    return file;
}

ValueFile& SaveStore::Current() const
{
    if (_current == nullptr)
        throw std::logic_error("no save file is selected");
    return *_current;
}

} // namespace engine
