#include "core/structures/pool_components.h"

#include "engine/scene/type.h"

using namespace engine;

void PoolListenerEvents::Describe(Type<PoolListenerEvents>& type)
{
    type.Field("_onSpawn", &PoolListenerEvents::_onSpawn)
        .Field("_onDespawn", &PoolListenerEvents::_onDespawn)
        .Operation("OnSpawn", &PoolListenerEvents::OnSpawn)
        .Operation("OnDespawn", &PoolListenerEvents::OnDespawn);
}

namespace BL {

void TemplatePoolComponent::Describe(Type<TemplatePoolComponent>& type)
{
    type.Field("_poolName", &TemplatePoolComponent::_poolName)
        .Field("_template", &TemplatePoolComponent::_template)
        .Field("_initialCount", &TemplatePoolComponent::_initialCount)
        .Field("_poolInflationType", &TemplatePoolComponent::_poolInflationType);
}

void TemplatePoolComponent::OnCreated()
{
    _pool.emplace(_poolName, _template, _initialCount, _poolInflationType, Owner(), false,
                  TemplatePool::Notifications::PoolListeners);
}

} // namespace BL
