/*
 * Reads the clips of a bank in a job and hands them to the sounds that share the bank. Load
 * registers an empty bank at once and starts the job, and Update later moves the result into that
 * same bank. Unload removes the bank from the map but leaves its job in the list, so a job can
 * finish for a bank that is no longer there.
 */
#include "engine/audio/sound_banks.h"

#include "engine/base/jobs.h"
#include "engine/base/log.h"

namespace engine {
namespace {

SoundClip ReadClip(const std::filesystem::path& file, bool decode)
{
    if (!std::filesystem::exists(file))
        throw std::runtime_error(fmt::format("{} is missing", file.string()));
    return {file, decode ? SoundFile(file).ReadAll() : Samples()};
}

/// For a bank that was unloaded. One sound that plays on must not keep the samples of all: its voice has its own, and
/// can start again from its file.
void DropSamples(LoadedBank& bank)
{
    for (auto& [file, clip] : bank.clips)
        clip.samples = {};
}

} // namespace

SoundBanks::SoundBanks(const SoundProject& project, const SoundOutput& output) : _project(project), _output(output)
{
    for (const auto& [id, bank] : project.banks)
        if (bank.resident)
            Load(bank.name);
}

void SoundBanks::Load(std::string_view name)
{
    const SoundId id = SoundId::OfBank(name);
    if (!_project.banks.contains(id)) {
        Log::Error("There is no sound bank '{}'", name);
    } else if (!_banks.contains(id)) {
        _banks[id] = std::make_shared<LoadedBank>();
        _jobs.push_back({std::string(name), _banks[id], StartReading(id)});
    }
}

void SoundBanks::Unload(std::string_view name)
{
    const SoundId id = SoundId::OfBank(name);
    // An id gets into the map only after Load has found it in the project, so at() cannot miss
    // here.
    if (!_banks.contains(id) || _project.banks.at(id).resident)
        return;
    DropSamples(*_banks[id]);
    _banks.erase(id);
}

std::shared_ptr<const LoadedBank> SoundBanks::Find(SoundId id) const
{
    const auto entry = _banks.find(id);
    // A failed bank stays in the map, so loading it again does nothing until an unload has removed
    // it.
    return entry == _banks.end() || entry->second->state == LoadedBank::State::Failed ? nullptr : entry->second;
}

void SoundBanks::Update()
{
    for (auto job = _jobs.begin(); job != _jobs.end();)
        job = TryToFinish(*job) ? _jobs.erase(job) : std::next(job);
}

std::future<LoadedBank::Clips> SoundBanks::StartReading(SoundId id) const
{
    // Keyed by file, so that events with the same score have it read once.
    std::map<std::filesystem::path, bool> decodeByFile;
    for (const auto& [eventId, event] : _project.events)
        if (event.bank == id)
            decodeByFile[event.file] = _output.NeedsSamples() && !event.streamed;

    // The job owns its list and uses no member, so banks can come and go while it runs.
    auto read = [decodeByFile = std::move(decodeByFile)] {
        LoadedBank::Clips clips;
        for (const auto& [file, decode] : decodeByFile)
            clips[file] = ReadClip(file, decode);
        return clips;
    };
    return Jobs::Get().Run(std::move(read), _output.IsLive() ? Jobs::Urgency::Background : Jobs::Urgency::Awaited);
}

bool SoundBanks::TryToFinish(Job& job) const
{
    // Away from real time we wait for the job, so that a load ends in the same frame in every run.
    if (_output.IsLive() && !IsReady(job.clips))
        return false;
    try {
        // Waits if the job is still running, and rethrows what it threw, so a missing file ends up
        // in the catch below.
        job.bank->clips = job.clips.get();
        job.bank->state = LoadedBank::State::Ready;
        // The bank may have been unloaded while it was read, or unloaded and loaded anew under the
        // same id. Find then gives null or another bank, and nobody needs the samples of this one.
        if (Find(SoundId::OfBank(job.bankName)) != job.bank)
            DropSamples(*job.bank);
    } catch (const std::exception& error) {
        job.bank->state = LoadedBank::State::Failed;
        Log::Error("Sound bank '{}' failed to load: {}", job.bankName, error.what());
    }
    return true;
}

} // namespace engine
