#pragma once

#include <string>

/// A component that keeps one flag in its level's save file, under a key of its own. It never names a file: the game
/// manager has selected one before it calls.
class ISavable {
public:
    virtual void Save() = 0;
    /// Changes nothing when the file lacks the key.
    virtual void Load() = 0;

protected:
    ~ISavable() = default;
};

/// A fresh GUID in its 36-character form, for a savable component until authored data gives it a lasting one.
std::string NewSaveKey();
