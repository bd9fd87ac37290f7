#pragma once

#include "engine/storage/json.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace engine {

/// Typed values by key, kept as one JSON file with a format version. Trouble with the file is an error in the log,
/// never an exception: a file that cannot be used is set aside for its previous version, and values that cannot be
/// written stay in memory.
class ValueFile {
public:
    explicit ValueFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// Reads the file, unless memory holds something that the disk does not.
    void Refresh();
    bool Exists() const { return _exists; }
    /// False while memory holds changes that the disk does not, as after a write that failed.
    bool IsWritten() const { return !_differsFromDisk; }
    const Json& Values() const { return _values; }

    /// A value of another type makes the whole file unusable.
    template <class T>
    T Get(std::string_view key, const T& fallback)
    {
        T value = fallback;
        ReadTogether([&] { value = _values.Get<T>(key, fallback); });
        return value;
    }

    /// Runs `read` again whenever the file proves unusable under it, so all that it reads comes from one version.
    /// It may itself declare the file unusable by throwing a `JsonError`.
    void ReadTogether(const std::function<void()>& read);

    /// In memory only. False when the key already had that value.
    bool Set(std::string_view key, const Json& value);
    /// Writes the file, if it differs from memory.
    void Commit();
    void Delete();

private:
    void Reject(std::string_view reason);
    bool TakePrevious();
    void MoveRejectedAside();

    std::filesystem::path _path;
    Json _values;
    /// The file as it was last read or written, so that one that has not changed is not parsed again.
    std::optional<std::string> _text;
    bool _exists = false;
    bool _differsFromDisk = false;
    /// The file on disk is unusable and could not be moved yet. Until it is, nothing may replace it.
    bool _isRejected = false;
    bool _isReading = false;
};

} // namespace engine
