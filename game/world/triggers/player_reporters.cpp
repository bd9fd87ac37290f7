/*
 * Filters trigger contacts down to the avatar's and passes them on as authored events. The 2D hook
 * hands over the collider itself, while the 3D one hands over the root object and its name, both
 * stored at creation.
 */
#include "game/world/triggers/player_reporters.h"

#include "game/world/avatar/player.h"

using namespace engine;

namespace Vesk2 {

void OnPlayerTrigger2DEventHook::Describe(Type<OnPlayerTrigger2DEventHook>& type)
{
    type.Field("_onTriggerEnter", &OnPlayerTrigger2DEventHook::_onTriggerEnter)
        .Field("_onTriggerExit", &OnPlayerTrigger2DEventHook::_onTriggerExit);
}

void OnPlayerTrigger2DEventHook::OnTriggerEnter2D(Collider2D& other)
{
    if (Player::Owns(other))
        _onTriggerEnter.Raise(other);
}

void OnPlayerTrigger2DEventHook::OnTriggerExit2D(Collider2D& other)
{
    if (Player::Owns(other))
        _onTriggerExit.Raise(other);
}

void OnPlayerEnterExitFrame::Describe(Type<OnPlayerEnterExitFrame>& type)
{
    type.Field("_onTriggerEnter", &OnPlayerEnterExitFrame::_onTriggerEnter)
        .Field("_onTriggerExit", &OnPlayerEnterExitFrame::_onTriggerExit)
        .Field("_onTriggerEnterGO", &OnPlayerEnterExitFrame::_onTriggerEnterGO)
        .Field("_onTriggerExitGO", &OnPlayerEnterExitFrame::_onTriggerExitGO);
}

void OnPlayerEnterExitFrame::OnCreated()
{
    // The root and name are read once, so later renaming or moving under another parent does not
    // change what is reported.
    _frameGO = Owner().Root();
    _frameName = _frameGO->Name();
}

void OnPlayerEnterExitFrame::OnTriggerEnter(Collider& other)
{
    if (!Player::Owns(other))
        return;
    // Listeners for the name hear of the entry before those for the object; leaving keeps the same
    // order.
    _onTriggerEnter.Raise(_frameName);
    _onTriggerEnterGO.Raise(*_frameGO);
}

void OnPlayerEnterExitFrame::OnTriggerExit(Collider& other)
{
    if (!Player::Owns(other))
        return;
    _onTriggerExit.Raise(_frameName);
    _onTriggerExitGO.Raise(*_frameGO);
}

} // namespace Vesk2
