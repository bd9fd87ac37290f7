/*
 * Gives the code that reads an option and the code that writes it one spelling of its key.
 * Changing a text here leaves values stored under the old one unread.
 */
#pragma once

/// The keys of the player's options in the preferences.
namespace PreferenceKeys {

inline constexpr const char* WINDOWED = "vesk_windowed";
// Holds the text that `Resolution::ToString` makes, and is matched against that same text when
// read.
inline constexpr const char* RESOLUTION = "resolution";
inline constexpr const char* COLOR_BLIND_MODE_ENABLED_KEY = "ColorBlindModeEnabled";
inline constexpr const char* HAND_CURSOR_ENABLED_KEY = "HandCursorEnabled";
inline constexpr const char* MUSIC_VOLUME = "musicVolume";
inline constexpr const char* SFX_VOLUME = "sfxVolume";
inline constexpr const char* AMBIENCE_VOLUME = "ambienceVolume";
inline constexpr const char* ENABLE_HINTS = "enableHints";
inline constexpr const char* VIRTUAL_CURSOR_SENSITIVITY = "cursorSensitivity";
inline constexpr const char* ENABLE_TRIGGERING_SOUND = "enableTriggeringSounds";

} // namespace PreferenceKeys
