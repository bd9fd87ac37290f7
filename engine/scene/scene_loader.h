#pragma once

#include "engine/base/event.h"
#include "engine/base/service.h"
#include "engine/scene/asset.h"
#include "engine/scene/type_info.h"

#include <future>
#include <memory>

namespace engine {

/// An authored reference to a scene. The name is checked when it is read, and empty when none was authored.
struct SceneReference {
    std::string name;
};

void ReadValue(SceneReference& value, const DataNode& node, const ReadContext& context);

/// One scene on its way in.
class SceneLoad {
public:
    /// Where progress stops until the scene is activated.
    static constexpr float kReady = 0.9F;

    float Progress() const { return _progress; }
    /// True too for a load that failed or gave way to a later one.
    bool IsDone() const { return _isDone; }
    /// The load ended without its scene coming in; the scene from before still runs.
    bool HasFailed() const { return _isDone && _progress < 1; }
    /// On unless it is switched off; while it is off, a load that is ready waits.
    void AllowActivation(bool allowed) { _mayActivate = allowed; }

private:
    friend class SceneLoader;

    std::string _name;
    std::shared_future<DataNode> _objects;
    std::vector<AssetRef<Asset>> _assets;
    float _progress = 0;
    bool _mayActivate = true;
    bool _isDone = false;
};

/// Replaces the active scene by another from `scenes/NAME.yaml`. Its files are read by a job.
class SceneLoader : public Service<SceneLoader> {
public:
    enum class Pace {
        /// Frames go on while the job works.
        RealTime,
        /// Frames wait for the job, so a load always takes the same number of them.
        Repeatable,
    };

    /// Starts reading the scenes that the run is expected to begin with.
    SceneLoader(Pace pace, const std::vector<std::string>& expectedScenes);

    /// The content file that holds a scene.
    static std::string FileOf(const std::string& name);
    static bool Exists(const std::string& name);

    /// Starts a load, in place of any that is running. A scene that cannot be used is an error in the log.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
    /// Loads and activates within the call, so only from outside a frame. False when the scene cannot be used.
    bool LoadNow(const std::string& name);
    /// Adds a scene's objects for the rest of the run, without any notice. Throws when it cannot be used.
    void LoadResident(const std::string& name);
    bool IsLoading() const { return _current != nullptr; }

    /// Moves the running load on by one stage.
    void Update() { Advance(_pace); }
    /// Lets go of every asset that scenes hold, at the end of the run.
    void Clear();

    /// The active scene is about to be destroyed.
    Event<> sceneUnloading;
    /// With the scene's name: after its creation and enable steps, before its first-frame steps.
    Event<const std::string&> sceneLoaded;

private:
    std::shared_future<DataNode> StartReading(const std::string& name);
    void Advance(Pace pace);
    void LoadAssets(SceneLoad& load);
    void Activate(SceneLoad& load);
    void EndCurrent();

    Pace _pace;
    std::vector<std::pair<std::string, std::shared_future<DataNode>>> _expected;
    std::shared_ptr<SceneLoad> _current;
    std::vector<AssetRef<Asset>> _sceneAssets;
    std::vector<AssetRef<Asset>> _residentAssets;
};

} // namespace engine
