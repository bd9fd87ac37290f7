/*
 * Finds its way through the menu, into levels and out of them by tapping buttons by name. Each
 * press waits for the panel to settle, then up to five seconds for the button to come within
 * reach, and each change of scene has the same limit. Whatever does not happen in time is thrown,
 * so a normal return means that the hand has arrived.
 */
#include "tests/playthrough/menu_visits.h"

#include "tests/playthrough/aiming.h"
#include "tests/playthrough/waiting.h"

namespace test {
namespace {

constexpr float kMostSeconds = 5;
/// For a panel to slide or fade into its place.
constexpr float kPanelSeconds = 0.6F;

bool CanPress(const std::string& name)
{
    return !TapPointsOf(Stage::Object(name), 1).empty();
}

void WaitForScene(Hand& hand, bool (*hasCome)())
{
    if (!WaitUntil(hand.GetStage(), hasCome, kMostSeconds))
        throw std::runtime_error(fmt::format("the game stays in {}", SceneName()));
}

void WaitForPanel(Hand& hand)
{
    // The result is ignored on purpose: whether a button can be pressed decides in the end.
    WaitForTurn(hand.GetStage());
    Wait(hand.GetStage(), kPanelSeconds);
}

} // namespace

void PressButton(Hand& hand, const std::string& name)
{
    WaitForPanel(hand);
    if (!WaitUntil(
            hand.GetStage(), [&name] { return CanPress(name); }, kMostSeconds) ||
        !TapOn(hand, Stage::Object(name)))
        throw std::runtime_error(fmt::format("{} cannot be pressed: {}", name, WhatCovers(Stage::Object(name))));
}

void StartNewGame(Hand& hand)
{
    PressButton(hand, "MainPanel/NewGame");
    WaitForScene(hand, IsInLevel);
}

void ContinueGame(Hand& hand)
{
    PressButton(hand, "MainPanel/Continue");
    WaitForScene(hand, IsInLevel);
}

void StepIntoPainting(Hand& hand, const std::string& level)
{
    const std::string way = level + "Bay/StepInside";
    WaitForPanel(hand);
    if (CanPress("MainPanel/ToGallery"))
        PressButton(hand, "MainPanel/ToGallery");
    // Leafs forward only, so a level that lies behind ends in the throw of PressButton once Next
    // is out of reach.
    for (WaitForPanel(hand); !CanPress(way); WaitForPanel(hand))
        PressButton(hand, "GalleryPanel/Next");
    PressButton(hand, way);
    WaitForScene(hand, IsInLevel);
}

void LeaveForMenu(Hand& hand)
{
    PressButton(hand, "MenuButton");
    PressButton(hand, "Popup/YesButton");
    WaitForScene(hand, IsInMenu);
}

bool AreCreditsShowing()
{
    return IsInMenu() && CanPress("Credits/CloseCredits");
}

} // namespace test
