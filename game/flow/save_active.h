#pragma once

#include "engine/scene/component.h"
#include "game/flow/savable.h"

/// Remembers whether its object was switched on or off.
class SaveActive : public engine::Component, public ISavable {
public:
    static void Describe(engine::Type<SaveActive>& type);

    void Save() override;
    void Load() override;

    std::string guid = NewSaveKey();
};
