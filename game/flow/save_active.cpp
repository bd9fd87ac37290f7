/*
 * Keeps the owner's own active flag in the save store under the component's guid; loading hands
 * over the present flag as the fallback.
 */
#include "game/flow/save_active.h"

#include "engine/scene/type.h"
#include "engine/storage/save_store.h"

using namespace engine;

void SaveActive::Describe(Type<SaveActive>& type)
{
    type.Field("guid", &SaveActive::guid);
}

void SaveActive::Save()
{
    SaveStore::Get().Save(guid, Owner().IsActiveSelf());
}

void SaveActive::Load()
{
    Owner().SetActive(SaveStore::Get().Load(guid, Owner().IsActiveSelf()));
}
