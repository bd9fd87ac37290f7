/*
 * Brings a scene in by stages: a job reads and expands the file, one `Advance` loads the assets it
 * names, and a later one replaces the active scene. The shared `SceneLoad` carries the data
 * between stages, and its progress tells which stage is next. A load ends through `EndCurrent`,
 * which marks it as done; progress below 1 then means failure.
 */
#include "engine/scene/scene_loader.h"

#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/base/memory.h"
#include "engine/scene/assets.h"
#include "engine/scene/content_files.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/template_expansion.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// A job cannot tell how much it has left to read, so each frame of waiting goes a share of the way to this mark.
constexpr float kProgressWhileReading = 0.8F;
// The first two frames of waiting give 0.064 and about 0.123. The value stays below `kReady`, by
// which `Advance` sees that the assets are still to come.
constexpr float kProgressShare = 0.08F;

DataNode ReadScene(const std::string& name)
{
    if (!SceneLoader::Exists(name))
        throw std::runtime_error(fmt::format("there is no scene '{}'", name));
    DataNode objects = ExpandScene(SceneLoader::FileOf(name));
    Assets::ReadAheadNamedIn(objects);
    return objects;
}

void Build(const DataNode& objects, bool isResident)
{
    ObjectBuilder builder;
    for (const DataNode& description : objects.items) {
        SceneObject& root = builder.Add(description, nullptr);
        if (isResident)
            World::Get().KeepAcrossScenes(root);
    }
    builder.Configure();
    builder.Activate();
}

} // namespace

void ReadValue(SceneReference& value, const DataNode& node, const ReadContext& /*context*/)
{
    if (!SceneLoader::Exists(node.AsText()))
        throw ContentError(node, fmt::format("there is no scene '{}'", node.text));
    value.name = node.text;
}

SceneLoader::SceneLoader(Pace pace, const std::vector<std::string>& expectedScenes) : _pace(pace)
{
    // A name listed twice is read once: the second entry takes over the first one's future.
    for (const std::string& name : expectedScenes)
        _expected.emplace_back(name, StartReading(name));
}

std::string SceneLoader::FileOf(const std::string& name)
{
    return fmt::format("scenes/{}.yaml", name);
}

bool SceneLoader::Exists(const std::string& name)
{
    return ContentFiles::Get().Exists(FileOf(name));
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(const std::string& name)
{
    EndCurrent();
    _current = std::make_shared<SceneLoad>();
    _current->_name = name;
    _current->_objects = StartReading(name);
    return _current;
}

bool SceneLoader::LoadNow(const std::string& name)
{
    const std::shared_ptr<SceneLoad> load = LoadAsync(name);
    // Two passes are enough: one loads the assets, the next activates. A failure ends the load in
    // the first.
    while (!load->IsDone())
        Advance(Pace::Repeatable);
    return !load->HasFailed();
}

void SceneLoader::LoadResident(const std::string& name)
{
    const std::shared_future<DataNode> objects = StartReading(name);
    _residentAssets = Assets::Get().LoadNamedIn(objects.get());
    Build(objects.get(), true);
}

void SceneLoader::Clear()
{
    EndCurrent();
    _sceneAssets.clear();
    _residentAssets.clear();
}

std::shared_future<DataNode> SceneLoader::StartReading(const std::string& name)
{
    // An early read serves one load only; taking it leaves an invalid future, so a later load
    // reads the file again.
    for (auto& [expectedName, objects] : _expected)
        if (expectedName == name && objects.valid())
            return std::exchange(objects, {});
    return Jobs::Get().Run([name] { return ReadScene(name); });
}

void SceneLoader::Advance(Pace pace)
{
    if (!_current)
        return;
    if (pace == Pace::Repeatable)
        _current->_objects.wait();

    // Keeps the load alive when `EndCurrent`, called from either stage, lets go of `_current`.
    const std::shared_ptr<SceneLoad> load = _current;
    if (load->_progress < SceneLoad::kReady) {
        if (IsReady(load->_objects))
            LoadAssets(*load);
        else
            load->_progress = Lerp(load->_progress, kProgressWhileReading, kProgressShare);
    } else if (load->_mayActivate) {
        Activate(*load);
    }
}

void SceneLoader::LoadAssets(SceneLoad& load)
{
    try {
        // `get` rethrows what the job threw, so a failed read is handled here too, before the
        // active scene has been touched.
        load._assets = Assets::Get().LoadNamedIn(load._objects.get());
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        EndCurrent();
        return;
    }
    load._progress = SceneLoad::kReady;
}

void SceneLoader::Activate(SceneLoad& load)
{
    // The load is over before the scene's own code runs, which may well ask for the next.
    const std::shared_future<DataNode> objects = std::move(load._objects);
    // Taken out first, because `EndCurrent` clears what the load still holds.
    std::vector<AssetRef<Asset>> assets = std::move(load._assets);
    // Must come before `EndCurrent`: a load that is done with less than 1 counts as failed.
    load._progress = 1;
    EndCurrent();

    sceneUnloading.Raise();
    World::Get().BeginScene(load._name);
    // The new scene's assets are already held when the old list is dropped, so those in both are
    // not let go in between.
    _sceneAssets = std::move(assets);
    Build(objects.get(), false);
    ContentFiles::Get().ForgetReadAhead();
    sceneLoaded.Raise(load._name);
    Jobs::Get().Run(Memory::ReturnFreedBlocks, Jobs::Urgency::Background);
}

void SceneLoader::EndCurrent()
{
    if (const std::shared_ptr<SceneLoad> load = std::exchange(_current, nullptr)) {
        load->_isDone = true;
        load->_objects = {};
        load->_assets.clear();
    }
}

} // namespace engine
