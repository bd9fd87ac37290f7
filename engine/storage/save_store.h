#pragma once

#include "engine/base/service.h"
#include "engine/storage/value_file.h"

#include <map>

namespace engine {

/// The save files in the data folder. One is current at a time, and keys are read from it and written to it.
/// A file name that could lead out of the folder throws.
class SaveStore : public Service<SaveStore> {
public:
    explicit SaveStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The file stays current until another is selected.
    void Select(const std::string& fileName) { _current = &Open(fileName); }

    /// Selects the file and runs `write`, whose saves reach the disk in one piece. If it throws, none of them does.
    void WriteGroup(const std::string& fileName, const std::function<void()>& write);
    /// Selects the file and runs `read`, again if need be, so that all it loads comes from one good version.
    void ReadGroup(const std::string& fileName, const std::function<void()>& read);

    /// Outside a group this writes the file at once.
    template <class T>
    void Save(std::string_view key, const T& value)
    {
        Current().Set(key, ToJson(value));
        if (_current != _beingWritten)
            Current().Commit();
    }

    /// The fallback stands in for a missing key or file.
    template <class T>
    T Load(std::string_view key, const T& fallback)
    {
        return Current().Get(key, fallback);
    }

    bool KeyExists(std::string_view key) const { return Current().Values().Find(key) != nullptr; }
    std::vector<std::string> Keys() const;

    /// False too for a file that is damaged and has no good version to go back to.
    bool FileExists(const std::string& fileName) { return Open(fileName).Exists(); }
    void DeleteFile(const std::string& fileName) { Open(fileName).Delete(); }
    /// False while the file holds saves that could not be written, as when they would make it too large.
    bool IsWritten(const std::string& fileName) { return Open(fileName).IsWritten(); }

private:
    ValueFile& Open(const std::string& fileName);
    ValueFile& Current() const;

    std::filesystem::path _folder;
    std::map<std::string, ValueFile> _files;
    ValueFile* _current = nullptr;
    ValueFile* _beingWritten = nullptr;
};

} // namespace engine
