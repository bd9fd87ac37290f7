#include "core/foundation/layer_stack.h"

#include "core/foundation/list_extensions.h"
#include "engine/scene/type.h"

using namespace engine;

namespace Brackenloft::Core {

void LayerStack::Describe(Type<LayerStack>& type)
{
    type.Field("_layers", &LayerStack::_layers)
        .Operation("PushAndSet", &LayerStack::PushAndSet)
        .Operation("RemoveAndReevaluate", &LayerStack::RemoveAndReevaluate);
}

void LayerStack::PushAndSet(int layer)
{
    if (!ListExtensions::Contains(_layers, layer))
        _layers.push_back(layer);
    Owner().SetLayer(layer);
}

void LayerStack::RemoveAndReevaluate(int layer)
{
    if (const auto place = std::find(_layers.begin(), _layers.end(), layer); place != _layers.end())
        _layers.erase(place);
    Owner().SetLayer(GetTopElement());
}

int LayerStack::GetTopElement() const
{
    return ListExtensions::LastElement(_layers);
}

LayerStack& Extensions::GetOrAddLayerStack(SceneObject& object)
{
    if (const Ref<LayerStack> existing = object.GetComponent<LayerStack>())
        return *existing;
    auto& stack = object.AddComponent<LayerStack>();
    stack.PushAndSet(object.Layer());
    return stack;
}

} // namespace Brackenloft::Core
