/*
 * Creates sounds by id and advances them once a frame. Each playback is shared between a list here
 * and the handle given out. The order in Update matters: snapshots move first, their levels feed
 * the mixer, and events then read the bus gains of this same frame before the output ends it.
 */
#include "engine/audio/audio.h"

#include "engine/audio/event_playback.h"
#include "engine/base/log.h"
#include "engine/scene/content_files.h"

namespace engine {
namespace {

void UpdateAll(std::vector<std::shared_ptr<Playback>>& playbacks, float seconds)
{
    for (const auto& playback : playbacks)
        playback->Update(seconds);
    // A playback goes only when it has stopped and no handle is left. One without a handle plays
    // to its end, and a stopped one that is still held stays in the list, so that it is updated if
    // started again.
    std::erase_if(playbacks, [](const auto& playback) {
        const bool released = playback.use_count() == 1;
        return released && playback->State() == PlaybackState::Stopped;
    });
}

} // namespace

SoundProject Audio::ReadProject()
{
    try {
        const ContentFiles& files = ContentFiles::Get();
        return ReadSoundProject(files.ReadYaml(kProjectFile), files.PathOf(kProjectFile).parent_path());
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

// Banks and mixer are given the members, as the parameters have been moved from by then. This
// needs `_project` and `_output` to be declared before them.
Audio::Audio(SoundProject project, std::unique_ptr<SoundOutput> output)
    : _project(std::move(project)), _output(std::move(output)), _banks(_project, *_output), _mixer(_project)
{
}

Audio::~Audio()
{
    // A handle may outlive us, but its voice must not outlive the output.
    for (const auto& playback : _events)
        playback->Stop(StopMode::Immediate);
}

SoundInstance Audio::StartInstance(SoundId id)
{
    SoundInstance instance = CreateInstance(id);
    instance.Start();
    return instance;
}

SoundInstance Audio::CreateInstance(SoundId id)
{
    // Snapshots are looked up first, and use their one fade time both in and out.
    if (const auto snapshot = _project.snapshots.find(id); snapshot != _project.snapshots.end()) {
        const float fade = snapshot->second.fadeSeconds;
        return SoundInstance(_snapshots.emplace_back(std::make_shared<Playback>(id, fade, fade)));
    }
    const SoundProject::Event& event = FindEvent(id);
    return CreateEventInstance(event, event.loops);
}

void Audio::PlayOneShot(SoundId event)
{
    // The handle is gone after this line, and the list alone keeps the sound until it stops. A
    // loop would never get there, hence `false`. A snapshot's id throws, since only events are
    // searched.
    CreateEventInstance(FindEvent(event), false).Start();
}

void Audio::Update(float seconds)
{
    _banks.Update();
    UpdateAll(_snapshots, seconds);
    UpdateMixer(seconds);
    UpdateAll(_events, seconds);
    _output->EndFrame(seconds);
}

// EventPlayback keeps this reference, so the project's events must stay in place as long as
// playbacks use them.
const SoundProject::Event& Audio::FindEvent(SoundId id) const
{
    const auto entry = _project.events.find(id);
    if (entry == _project.events.end())
        throw SoundError(fmt::format("the sound project has no event {}", id.ToString()));
    return entry->second;
}

SoundInstance Audio::CreateEventInstance(const SoundProject::Event& event, bool loop)
{
    auto bank = _banks.Find(event.bank);
    if (!bank)
        throw SoundError(fmt::format("sound event '{}' is in bank '{}', which is not loaded", event.name,
                                     _project.banks.at(event.bank).name));
    // The playback shares ownership of the bank, whose clips thus stay in memory as long as the
    // instance exists.
    return SoundInstance(
        _events.emplace_back(std::make_shared<EventPlayback>(event, loop, std::move(bank), _mixer, *_output)));
}

void Audio::UpdateMixer(float seconds)
{
    _influences.clear();
    // The lookup cannot fail, because CreateInstance adds only playbacks whose id it found among
    // the snapshots.
    for (const auto& playback : _snapshots)
        _influences.push_back({&_project.snapshots.at(playback->Id()).mix, playback->Level()});
    _mixer.Update(seconds, _influences);
}

} // namespace engine
