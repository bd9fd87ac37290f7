/*
 * Holds the cutscene and two flags: one permits the start, the other records that it happened.
 */
#pragma once

#include "engine/story/cutscene.h"

/// Starts the game's last cutscene, once.
class Ending : public engine::Component {
public:
    static void Describe(engine::Type<Ending>& type);

protected:
    void OnUpdate() override;

private:
    engine::Ref<engine::Cutscene> _cutscene;
    bool _playOnStart = false;
    bool _played = false;
};
