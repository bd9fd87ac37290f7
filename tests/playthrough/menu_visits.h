#pragma once

#include "tests/playthrough/hand.h"

namespace test {

/// In the order of the gallery. The last is the ending.
inline const std::vector<std::string> kLevels{"Intro", "City", "StillLife", "Wedding", "Outro", "End"};

/// Names a test after the level or scene that is its parameter.
inline std::string NameOfParameter(const testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

/// Waits until the named button can be reached, and taps it. Throws when it cannot.
void PressButton(Hand& hand, const std::string& name);

// These start in the menu, and return when the level has come in.

void StartNewGame(Hand& hand);
void ContinueGame(Hand& hand);
/// From the gallery, which it opens if need be, it leafs forward to the level's painting.
void StepIntoPainting(Hand& hand, const std::string& level);

/// By the level's own button and the popup.
void LeaveForMenu(Hand& hand);

/// Whether the menu shows the credits.
bool AreCreditsShowing();

} // namespace test
