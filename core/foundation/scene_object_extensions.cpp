#include "core/foundation/scene_object_extensions.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace Brackenloft::Core::SceneObjectExtensions {

void SetLayerRecursively(SceneObject& object, int newLayer)
{
    object.SetLayer(newLayer);
    for (const auto& child : object.Children())
        SetLayerRecursively(*child, newLayer);
}

void DestroyAllChildren(SceneObject& object)
{
    for (const Ref<SceneObject>& child : object.CopyChildren()) {
        if (!child)
            continue;
        child->Destroy();
        child->SetParent(nullptr);
    }
}

Vec3 GetWorldPosUIElement(const SceneObject& object, Ref<Camera> camera)
{
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    if (!object.GetComponent<RectTransform>() || !canvas || canvas->Mode() != CanvasMode::Overlay)
        return object.Position();
    return (camera ? camera : Camera::Main())->ScreenToWorldPoint(object.Position());
}

} // namespace Brackenloft::Core::SceneObjectExtensions
