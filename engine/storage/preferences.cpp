/*
 * Reads the options at construction, gathers changes in memory, commits them from Update at most
 * every half second, and writes what is still pending at destruction.
 */
#include "engine/storage/preferences.h"

#include "engine/base/time.h"

namespace engine {
namespace {

constexpr double kSecondsBetweenWrites = 0.5;

} // namespace

Preferences::Preferences(const std::filesystem::path& folder) : _file(folder / "preferences.json")
{
    _file.Refresh();
}

Preferences::~Preferences()
{
    if (_hasChanged)
        _file.Commit();
}

void Preferences::Update()
{
    if (!_hasChanged || Time::Now() < _nextWriteTime)
        return;
    _file.Commit();
    _hasChanged = false;
    _nextWriteTime = Time::Now() + kSecondsBetweenWrites;
}

} // namespace engine
