/*
 * Feeds simulated pad, mouse and touch input to the action maps and to the listener that tracks
 * the last used device. The tests count or name what comes out: which actions perform and in what
 * order, how often a registered receiver is told, and which events count as a change of device.
 */
#include "game/input/input_device_changed_listener.h"
#include "game/input/minigames_action_map.h"
#include "game/input/vesk_input_action_map.h"
#include "tests/support/feed.h"

namespace test {
namespace {

// Counts the click notifications and ignores moves. One press of a bound button brings a
// registered receiver three of them, which is why the tests below expect 3 and not 1.
struct ClickCounter : Object, MinigamesActionMap::IGameplayActions {
    void OnClick(const InputContext& /*context*/) override { ++notifications; }
    void OnMove(const InputContext& /*context*/) override {}
    int notifications = 0;
};

TEST(ActionMaps, EachControlPerformsItsActionsInEveryEnabledWrapper)
{
    Stage stage;
    VeskInputActionMap level;
    VeskInputActionMap disabled;
    MinigamesActionMap minigame;
    std::vector<std::string> performed;
    for (ActionMapWrapper* wrapper : std::initializer_list<ActionMapWrapper*>{&level, &disabled, &minigame}) {
        wrapper->Enable();
        for (const Ref<InputAction>& action : *wrapper)
            action->performed.Add(*action, [&](const InputContext& done) { performed.push_back(done.action.Name()); });
    }
    // This wrapper was enabled and listened to like the others, so its silence comes from the map
    // being off. If it still answered, each trigger would give "zoomButton" twice, as it has the
    // same bindings as level.
    disabled.gameplay().Disable();

    for (const PadControl button : {PadControl::LeftTrigger, PadControl::RightTrigger, PadControl::LeftShoulder,
                                    PadControl::RightShoulder, PadControl::ButtonSouth})
        Feed::Press(stage, button);
    EXPECT_THAT(std::exchange(performed, {}),
                ElementsAre("zoomButton", "zoomButton", "overheadAction", "overheadAction", "Click"));
    // The tap reports its position before its press, so an action that reacts to the press can
    // already read where it happened.
    Feed::Tap(stage, {3, 4});
    EXPECT_THAT(performed, ElementsAre("pointerPos", "Move", "touchPainting", "pointerDown", "Click"));
    EXPECT_EQ(minigame.gameplay().Move().ReadVector(), Vec2(3, 4));
}

TEST(ActionMaps, ReceiversAreRegisteredOnceAndFiltersSilenceBindings)
{
    Stage stage;
    MinigamesActionMap map;
    ClickCounter first;
    ClickCounter second;
    const auto hear = [&] {
        Feed::Press(stage, PadControl::ButtonSouth);
        return std::pair(std::exchange(first.notifications, 0), std::exchange(second.notifications, 0));
    };
    map.Enable();
    // Registering the same receiver twice, or a null one, adds nothing: the press still gives 3,
    // not 6.
    map.gameplay().AddCallbacks(first);
    map.gameplay().AddCallbacks(first);
    map.gameplay().AddCallbacks(nullptr);
    EXPECT_THAT(hear(), Pair(3, 0));
    // Replaces the receivers instead of adding one, so first falls silent.
    map.gameplay().SetCallbacks(second);
    EXPECT_THAT(hear(), Pair(0, 3));

    map.SetBindingMask(BindingMask{.path = "<Pointer>/press"});
    EXPECT_THAT(hear(), Pair(0, 0));
    // Each filter is lifted before the next is tried, so that every silence has a single cause.
    // The device list is likewise cleared before the receiver is removed.
    map.SetBindingMask(std::nullopt);
    map.SetDevices({{Mouse::Current()}});
    EXPECT_THAT(hear(), Pair(0, 0));
    map.SetDevices(std::nullopt);
    map.gameplay().RemoveCallbacks(second);
    EXPECT_THAT(hear(), Pair(0, 0));

    const Ref<InputAction> click = map.FindBinding({.path = "<Gamepad>/buttonSouth"}).value().action;
    EXPECT_EQ(map.FindAction(click->Id()).Get(), &map.gameplay().Click());
    EXPECT_THROW(map.FindAction("Jump", true), std::out_of_range);
    // The reference does not keep the action alive: it turns empty once the map is disposed of.
    map.Dispose();
    EXPECT_FALSE(click);
}

TEST(InputDeviceChangedListener, RecordsEachChangeOfDeviceButNotARestingPad)
{
    Stage stage;
    Stage::Load("Devices: {Recorder:, InputDeviceChangedListener: {_lastUsedDeviceChanged: {call: Recorder.Note, "
                "with: changed}}}");
    const auto changes = [&] {
        stage.Step();
        return Stage::Get<Recorder>("Devices").Take().size();
    };
    const auto lastUsed = [] { return InputDeviceChangedListener::instance()->LastUsedDevice(); };
    EXPECT_FALSE(lastUsed());

    // Three events make two changes, because the second move comes from the mouse that is already
    // in use.
    Feed::PlugPad();
    Feed::MouseMove({1, 1});
    Feed::MouseMove({2, 2});
    EXPECT_EQ(changes(), 2U);
    // A stick this close to its centre counts as resting, so the mouse stays the last used device.
    Feed::PadStick({0.05F, 0});
    EXPECT_EQ(changes(), 0U);
    EXPECT_EQ(lastUsed()->Kind(), DeviceKind::Mouse);
    Feed::PadDown(PadControl::Start);
    EXPECT_EQ(changes(), 1U);
    EXPECT_EQ(lastUsed()->Kind(), DeviceKind::Gamepad);
}

} // namespace
} // namespace test
