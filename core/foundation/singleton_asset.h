#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/assets.h"
#include "engine/scene/type.h"

namespace Brackenloft::Core::Singleton {

/// The base of a data asset of which there is one, reached through `Instance()`. `T` is the deriving type.
template <class T>
class SingletonAsset : public engine::DataAsset {
public:
    /// The first asset of the type that was loaded; failing that a new one. The same from then on.
    static T& Instance()
    {
        engine::AssetRef<T>& cached = engine::PerRun<Statics>()._instance;
        if (!cached)
            cached = engine::Assets::Get().FindLoaded<T>();
        if (!cached) {
            cached = engine::MakeAsset<T>();
            engine::Guarded(*cached, [&cached] { static_cast<Asset&>(*cached).OnLoaded(); });
        }
        return *cached;
    }

private:
    struct Statics {
        engine::AssetRef<T> _instance;
    };
};

/// Names singleton assets, so that they are loaded with the scene and `Instance()` finds them.
class ScriptableSingletons : public engine::Component {
public:
    static void Describe(engine::Type<ScriptableSingletons>& type)
    {
        type.Field("ScriptableSingletonsList", &ScriptableSingletons::ScriptableSingletonsList);
    }

    std::vector<engine::AssetRef<engine::DataAsset>> ScriptableSingletonsList;
};

} // namespace Brackenloft::Core::Singleton
