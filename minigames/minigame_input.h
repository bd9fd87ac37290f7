#pragma once

/// The key that skips a minigame, while keyboard debugging is on.
bool WasDebugWinPressed();

/// A popup keeps pointer events from the scene, but a game that listens to an input action has to ask.
bool IsBehindPopup();
