#pragma once

#include "core/structures/template_pool.h"

#include <optional>

/// On or below a pooled object: lets authored bindings hear of its leaving the pool and going back.
class PoolListenerEvents : public engine::Component {
public:
    static void Describe(engine::Type<PoolListenerEvents>& type);

    void OnSpawn() { _onSpawn.Raise(); }
    void OnDespawn() { _onDespawn.Raise(); }

private:
    engine::Event<> _onSpawn;
    engine::Event<> _onDespawn;
};

namespace BL {

/// An authored pool, whose copies live below its object.
class TemplatePoolComponent : public engine::Component {
public:
    static void Describe(engine::Type<TemplatePoolComponent>& type);

    /// Throws before the component is created.
    TemplatePool& Pool() { return _pool.value(); }

protected:
    void OnCreated() override;

private:
    std::string _poolName;
    engine::AssetRef<engine::ObjectTemplate> _template;
    int _initialCount = 0;
    PoolInflationType _poolInflationType = PoolInflationType::INCREMENT;
    std::optional<TemplatePool> _pool;
};

} // namespace BL
