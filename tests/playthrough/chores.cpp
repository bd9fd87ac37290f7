/*
 * Turns the components of the loaded world into lists of chores, sorted by how surely they help.
 * Each list is built afresh from the scene at every call, so it reflects the quests as they stand
 * and must not be kept across a step. Whether a chore can be started from a given place is decided
 * separately, with the floor and painting queries.
 */
#include "tests/playthrough/chores.h"

#include "game/quests/hidden_object.h"
#include "game/quests/quest_giver.h"
#include "game/world/level/hole.h"
#include "game/world/triggers/action_triggers.h"
#include "game/world/triggers/complete_level_trigger.h"
#include "game/world/triggers/player_reporters.h"

namespace test {
namespace {

using Kind = Chore::Kind;

// Appends to the list, so several types can share one. Without a filter each component found is
// taken.
template <class T>
void AddEach(std::vector<Chore>& chores, Kind kind, const std::function<bool(const T&)>& isWanted = nullptr)
{
    for (const Ref<T>& component : World::Get().FindComponents<T>())
        if (!isWanted || isWanted(*component))
            chores.push_back({kind, *component});
}

bool WaitsForATap(const QuestGiver& giver)
{
    const std::vector<QuestData> quests = giver.ToRecord().QuestsData;
    const auto hasQuest = [&quests](QuestState state) {
        return std::any_of(quests.begin(), quests.end(),
                           [state](const QuestData& quest) { return quest.State == state; });
    };
    // A giver wants a tap when a quest is ready to be handed in or when none is running. One quest
    // Started and the others not yet begun means no tap; once one of them is at FoundAllHOs, a tap
    // is due even if another is still Started.
    return giver.Active() && !giver.IsDoingQuest() &&
           (hasQuest(QuestState::FoundAllHOs) || !hasQuest(QuestState::Started));
}

bool IsSought(const HiddenObject& object)
{
    const std::vector<Ref<HOQuest>> quests = World::Get().FindComponents<HOQuest>();
    // An object is sought only while a quest of its own type is Started; before and after that,
    // tapping it is not counted as work.
    return std::any_of(quests.begin(), quests.end(), [&object](const Ref<HOQuest>& quest) {
        return quest->GetState() == QuestState::Started && quest->Kind() == object.Type();
    });
}

bool IsNoPartOfAQuest(const Component& component)
{
    // Work judges these by the state of their quest, so they must not come back as doubtful chores
    // when that state rules them out.
    return !component.GetComponent<HiddenObject>() && !component.Owner().GetComponentInParent<QuestGiver>();
}

} // namespace

std::string Chore::Name() const
{
    // Indexed by the value of Kind, so the order must match the enum, and a new kind needs its
    // verb here.
    constexpr std::array kVerbs{"visit", "tap", "use", "walk into"};
    return fmt::format("{} {}", kVerbs.at(static_cast<size_t>(kind)), target->Owner().Path());
}

std::vector<Chore> Work()
{
    std::vector<Chore> chores;
    AddEach<Painting>(chores, Kind::Visit, [](const Painting& painting) { return !painting.Visited; });
    AddEach<Hotspot>(chores, Kind::Tap, [](const Hotspot& hotspot) {
        // A hidden object is judged by its own quest alone, even when it sits below a giver; the
        // giver counts only for hotspots that are no such object.
        const Ref<QuestGiver> giver = hotspot.Owner().GetComponentInParent<QuestGiver>();
        const Ref<HiddenObject> object = hotspot.GetComponent<HiddenObject>();
        return object ? IsSought(*object) : giver && WaitsForATap(*giver);
    });
    AddEach<Hole>(chores, Kind::Press);
    return chores;
}

std::vector<Chore> Exits()
{
    std::vector<Chore> chores;
    AddEach<Vesk2::CompleteLevelTrigger>(chores, Kind::Press);
    return chores;
}

std::vector<Chore> AuthoredButtons()
{
    std::vector<Chore> chores;
    AddEach<Vesk2::ActionListTrigger>(chores, Kind::Press);
    AddEach<Vesk2::PlayerOverheadButtonTrigger>(chores, Kind::Press);
    return chores;
}

std::vector<Chore> OtherHotspotsAndZones()
{
    std::vector<Chore> chores;
    AddEach<Hotspot>(chores, Kind::Tap, IsNoPartOfAQuest);
    AddEach<Vesk2::OnPlayerTrigger2DEventHook>(chores, Kind::Enter, IsNoPartOfAQuest);
    return chores;
}

bool IsAt(const Chore& chore, const Place& place)
{
    // A trigger needs floor inside it that can be walked to from the place. For a tap it is enough
    // to be in the same painting, since tapping first brings the target into view.
    const bool isTrigger = chore.kind == Kind::Press || chore.kind == Kind::Enter;
    return PaintingOf(*chore.target) == place.painting && (!isTrigger || CanEnter(*chore.target, place.feet));
}

} // namespace test
