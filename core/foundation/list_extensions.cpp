#include "core/foundation/list_extensions.h"

#include <numeric>

using namespace engine;

namespace Brackenloft::Core::ListExtensions {

void detail::FailForEmptyList()
{
    Log::Error("[GetRandomValueAndDelete] No more values to get from list because list is empty!");
    throw std::exception();
}

void InitiateWithRange(std::vector<int>& list, int min, int count)
{
    list.resize(std::max(count, 0));
    std::iota(list.begin(), list.end(), min);
}

void DestroySceneObjectsAndClear(std::vector<Ref<SceneObject>>& objects)
{
    for (const Ref<SceneObject>& object : objects)
        if (object)
            object->Destroy();
    objects.clear();
}

void DestroySceneObjectsImmediateAndClear(std::vector<Ref<SceneObject>>& objects)
{
    // By index, because a destroy step may change the list.
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i])
            objects[i]->DestroyImmediately();
    objects.clear();
}

} // namespace Brackenloft::Core::ListExtensions
