#pragma once

#include "engine/scene/component.h"

/// Lets an event write a line to the log.
class DebugLog : public engine::Component {
public:
    static void Describe(engine::Type<DebugLog>& type);

    static void UE_DebugLog(const std::string& text);
};

/// Logs in every frame how many bytes the textures would take.
class DebugLogDesiredTextureMemory : public engine::Component {
public:
    static void Describe(engine::Type<DebugLogDesiredTextureMemory>& type);

protected:
    void OnUpdate() override;

private:
    /// Switches the logging on.
    bool _mb = false;
};
