/*
 * Gathers the screen labels in one place, as constants that need no instance of the struct. The
 * prefix of a constant names its part of the game and is not in the string: CITY_SALON holds
 * "SCREEN_SALON". The strings are matched at run time, so the compiler does not notice when one no
 * longer agrees with the sound project.
 */
#pragma once

/// The label that each painting passes to `AudioManager::OnEnterFrame`. Labels need differ only within a level.
struct ScreenLabels {
    static constexpr const char* INTRO_GRAVE = "SCREEN_GRAVE";
    static constexpr const char* INTRO_DUNES = "SCREEN_DUNES";
    static constexpr const char* INTRO_BREAKWATER = "SCREEN_BREAKWATER";
    static constexpr const char* INTRO_SEASCAPE = "SCREEN_SEASCAPE";
    static constexpr const char* INTRO_CABIN = "SCREEN_CABIN";
    static constexpr const char* INTRO_BAR = "SCREEN_BAR";

    static constexpr const char* CITY_THE_STREET = "SCREEN_THE_STREET";
    static constexpr const char* CITY_BRUSSELS = "SCREEN_BRUSSELS";
    static constexpr const char* CITY_SOUTERRAIN = "SCREEN_SOUTERRAIN";
    static constexpr const char* CITY_ROOF_LEFT = "SCREEN_ROOF_LEFT";
    static constexpr const char* CITY_ROOF_RIGHT = "SCREEN_ROOF_RIGHT";
    static constexpr const char* CITY_RUE_DE_FLANDRE = "SCREEN_RUE_DE_FLANDRE";
    static constexpr const char* CITY_SALON = "SCREEN_SALON";
    static constexpr const char* CITY_RUSSIAN = "SCREEN_RUSSIAN";
    static constexpr const char* CITY_MOTHER_AND_AUNT = "SCREEN_MOTHER_AND_AUNT";
    static constexpr const char* CITY_ROOM_WITH_BALCONY = "SCREEN_ROOM_WITH_BALCONY";
    static constexpr const char* CITY_OYSTER_LADY = "SCREEN_OYSTER_LADY";

    static constexpr const char* OUTRO_HARBOR_LEFT = "SCREEN_HARBOR_LEFT";
    static constexpr const char* OUTRO_HARBOR_RIGHT = "SCREEN_HARBOR_LEFT";
    // The same string as INTRO_DUNES. The two do not clash as long as their levels name different
    // parameters in LevelSoundData::parameterName, since the label is set on the level's own
    // parameter.
    static constexpr const char* OUTRO_DUNES = "SCREEN_DUNES";
    static constexpr const char* OUTRO_HOUSE = "SCREEN_HOUSE";
    static constexpr const char* OUTRO_STAIRCASE = "SCREEN_STAIRCASE";
    static constexpr const char* OUTRO_SKELETONS_WARMING = "SCREEN_SKELETONS_WARMING";
    static constexpr const char* OUTRO_TRAMP = "SCREEN_TRAMP";
    static constexpr const char* OUTRO_STUDIO = "SCREEN_STUDIO";
    static constexpr const char* OUTRO_WOUSE = "SCREEN_WOUSE";
    static constexpr const char* OUTRO_FAVORITE_ROOM = "SCREEN_FAVORITE_ROOM";
    static constexpr const char* OUTRO_ROOM_BEFORE_ATTIC = "SCREEN_ROOM_BEFORE_ATTIC";
    static constexpr const char* OUTRO_ATTIC = "SCREEN_ATTIC";
};
