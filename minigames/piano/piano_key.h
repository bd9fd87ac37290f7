#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_handlers.h"
#include "minigames/piano/melody.h"

class PianoPartition;

/// One key of the melody game. Its sprite is the key as it looks while it is down.
class PianoKey : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static void Describe(engine::Type<PianoKey>& type);

    // These ask the game, which may refuse.
    void PlayerPushKey(int pointerId);
    void PlayerReleaseKey(int pointerId);

    // These only change the picture, for the player and the hand alike.
    void PushKey();
    void ReleaseKey();

    void OnPointerDown(const engine::PointerEvent& event) override { PlayerPushKey(event.pointerId); }
    void OnPointerUp(const engine::PointerEvent& event) override { PlayerReleaseKey(event.pointerId); }

protected:
    void OnCreated() override;

private:
    Note _note = Note::C1;
    bool _verbose = false;
    engine::Ref<PianoPartition> _partition;
    engine::Ref<engine::SpriteRenderer> _sp;
    engine::Ref<engine::Collider2D> _keyCollider;
};
