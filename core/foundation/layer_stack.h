#pragma once

#include "engine/scene/scene_object.h"

namespace Brackenloft::Core {

/// Remembers the layers that its object was put on, so that taking one back restores the one before.
class LayerStack : public engine::Component {
public:
    static void Describe(engine::Type<LayerStack>& type);

    /// A layer that is already in the stack keeps its place there.
    void PushAndSet(int layer);
    void RemoveAndReevaluate(int layer);
    /// 0 for an empty stack.
    int GetTopElement() const;

private:
    std::vector<int> _layers;
};

namespace Extensions {
/// A new stack starts with the object's present layer.
LayerStack& GetOrAddLayerStack(engine::SceneObject& object);
} // namespace Extensions

} // namespace Brackenloft::Core
