#pragma once

#include "engine/base/service.h"
#include "engine/storage/value_file.h"

namespace engine {

/// Options that survive a restart, in `preferences.json` in the data folder. A change reaches the disk at the end of
/// its frame; a stream of changes, as from a dragged slider, twice a second and when it ends.
class Preferences : public Service<Preferences> {
public:
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) { return _file.Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) { return _file.Get(key, fallback); }
    std::string GetString(std::string_view key, const std::string& fallback = {}) { return _file.Get(key, fallback); }
    /// Runs `read`, again if need be, so that all it gets comes from one good version of the file.
    void ReadGroup(const std::function<void()>& read) { _file.ReadTogether(read); }

    void SetInt(std::string_view key, int value) { Set(key, ToJson(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, ToJson(value)); }
    void SetString(std::string_view key, const std::string& value) { Set(key, ToJson(value)); }

    /// Writes what has changed, unless the last write was only a moment ago.
    void Update();

private:
    void Set(std::string_view key, const Json& value) { _hasChanged |= _file.Set(key, value); }

    ValueFile _file;
    bool _hasChanged = false;
    double _nextWriteTime = 0;
};

} // namespace engine
