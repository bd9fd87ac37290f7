/*
 * Two logging aids: one writes a given text at Info level when its operation is called, the other
 * reports the desired texture memory on every update while its switch is on.
 */
#include "game/world/behaviours/debug_loggers.h"

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"

using namespace engine;

void DebugLog::Describe(Type<DebugLog>& type)
{
    type.Operation("UE_DebugLog", &DebugLog::UE_DebugLog);
}

void DebugLog::UE_DebugLog(const std::string& text)
{
    Log::Write(Log::Level::Info, text);
}

void DebugLogDesiredTextureMemory::Describe(Type<DebugLogDesiredTextureMemory>& type)
{
    type.Field("_mb", &DebugLogDesiredTextureMemory::_mb);
}

void DebugLogDesiredTextureMemory::OnUpdate()
{
    if (_mb)
        Log::Info("Desired texture memory: {}", Texture::DesiredMemory());
}
