/*
 * Keeps the values of one file in memory and moves them to and from disk. Refresh takes in a
 * changed file, Set touches memory only, and Commit writes when the two differ. Text that cannot
 * be read or used ends in Reject, which turns to the previous version or else to no values.
 */
#include "engine/storage/value_file.h"

#include "engine/base/log.h"
#include "engine/storage/durable_file.h"

#include <utility>

namespace engine {
namespace {

constexpr int kFormatVersion = 1;

Json ValuesOf(std::string_view text)
{
    const Json file = Json::Parse(text);
    if (const int version = file.Get<int>("version"); version != kFormatVersion)
        throw JsonError(fmt::format("its format version is {}, not {}", version, kFormatVersion));
    Json values = file.Get<Json>("values");
    // Throws for anything but an object.
    std::ignore = values.As<Json::Members>();
    return values;
}

bool IsOnDisk(const std::filesystem::path& path)
{
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

} // namespace

void ValueFile::Refresh()
{
    // Reading now would lose unsaved changes, or take up the rejected file again.
    if (_differsFromDisk || _isRejected)
        return;
    try {
        _exists = IsOnDisk(_path);
        std::optional<std::string> text;
        if (_exists)
            text = DurableFile::Read(_path);
        // Two empty optionals are equal, so a file that stays missing changes nothing.
        if (text != _text) {
            _values = text ? ValuesOf(*text) : Json();
            _text = std::move(text);
        }
    } catch (const std::exception& failure) {
        Reject(failure.what());
    }
}

void ValueFile::ReadTogether(const std::function<void()>& read)
{
    // An inner read lets its JsonError through, so that the outermost call starts the whole group
    // again.
    if (_isReading) {
        read();
        return;
    }
    struct Reading {
        bool& isReading;
        ~Reading() { isReading = false; }
    } const reading{_isReading = true};

    // Each round uses up one version of the file, and without any there is nothing left to object to.
    while (_exists) {
        try {
            read();
            return;
        } catch (const JsonError& failure) {
            Reject(failure.what());
        }
    }
    read();
}

bool ValueFile::Set(std::string_view key, const Json& value)
{
    if (const Json* old = _values.Find(key); old != nullptr && *old == value)
        return false;
    _values.Set(key, value);
    _exists = true;
    _differsFromDisk = true;
    return true;
}

void ValueFile::Commit()
{
    if (!_differsFromDisk)
        return;
    try {
        // Comes first, because the write would otherwise replace the rejected file. If it throws,
        // the changes stay pending.
        MoveRejectedAside();
        std::optional<std::string> text;
        if (_exists) {
            text = fmt::format(R"({{"version":{},"values":{}}})", kFormatVersion, _values.ToText());
            DurableFile::Write(_path, *text);
        } else {
            DurableFile::Delete(_path);
        }
        // Reached only once the disk has taken the change; a failure before this leaves it to the
        // next Commit.
        _text = std::move(text);
        _differsFromDisk = false;
    } catch (const std::exception& failure) {
        Log::Error("cannot {} {}: {}", _exists ? "write" : "delete", _path.string(), failure.what());
    }
}

void ValueFile::Delete()
{
    _values = Json();
    _exists = false;
    _differsFromDisk = true;
    Commit();
}

void ValueFile::Reject(std::string_view reason)
{
    // If this was still set, the last move failed and the previous version has had its turn, so a
    // second rejection falls to the defaults.
    const bool previousWasTried = std::exchange(_isRejected, true);
    _values = Json();
    _text.reset();
    _differsFromDisk = false;
    // Settled before the move, which goes by `_exists` to choose what becomes of the previous
    // version.
    _exists = !previousWasTried && TakePrevious();
    std::string outcome = "it is set aside";
    try {
        MoveRejectedAside();
    } catch (const std::exception&) {
        outcome = "it is left as it is";
    }
    Log::Error("cannot use {} ({}): {}, and play goes on from {}", _path.string(), reason, outcome,
               _exists ? "its previous version" : "the defaults");
}

bool ValueFile::TakePrevious()
{
    try {
        _values = ValuesOf(DurableFile::Read(DurableFile::PreviousOf(_path)));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void ValueFile::MoveRejectedAside()
{
    if (!_isRejected)
        return;
    if (IsOnDisk(_path))
        DurableFile::SetAside(_path);
    if (const std::filesystem::path previous = DurableFile::PreviousOf(_path); IsOnDisk(previous)) {
        if (_exists)
            std::filesystem::rename(previous, _path);
        else
            DurableFile::SetAside(previous);
    }
    // A step that threw skips this, so a later call tries the move again.
    _isRejected = false;
}

} // namespace engine
