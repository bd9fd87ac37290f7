/*
 * Forwards a key's presses and releases to the PianoPartition found in the world, which decides
 * whether they count and calls back PushKey or ReleaseKey to change the picture. The partition
 * also calls those two directly when the hand plays.
 */
#include "minigames/piano/piano_key.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "minigames/piano/piano_partition.h"

using namespace engine;

void PianoKey::Describe(Type<PianoKey>& type)
{
    type.Field("_note", &PianoKey::_note).Field("_verbose", &PianoKey::_verbose);
}

void PianoKey::OnCreated()
{
    _partition = World::Get().FindComponent<PianoPartition>();
    _sp = GetComponent<SpriteRenderer>();
    _sp->SetEnabled(false);
    _keyCollider = GetComponent<Collider2D>();
    _keyCollider->SetTrigger(true);
}

void PianoKey::PlayerPushKey(int pointerId)
{
    _partition->OnPlayerPlaysKey(_note, *this, pointerId);
}

void PianoKey::PlayerReleaseKey(int pointerId)
{
    _partition->OnPlayerReleasesKey(_note, *this, pointerId);
}

void PianoKey::PushKey()
{
    _partition->EnableShadow(Owner().Position());
    _sp->SetEnabled(true);
}

void PianoKey::ReleaseKey()
{
    if (_verbose)
        Log::Info("deactivating key {}", Owner().Name());
    _sp->SetEnabled(false);
    // The partition has a single shadow for all keys, so it marks the key pushed last.
    _partition->DisableShadow();
}
