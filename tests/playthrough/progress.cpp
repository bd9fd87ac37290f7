/*
 * Describes the state of the loaded level in sorted lines that name each object by its path, so
 * that two readings can be compared as they are. What is not there, such as an unvisited painting
 * or an obstacle that is gone, shows by its missing line.
 */
#include "tests/playthrough/progress.h"

#include "engine/navigation/nav_mesh_obstacle.h"
#include "game/quests/quest_giver.h"
#include "tests/playthrough/floors.h"

namespace test {

std::vector<std::string> ReadProgress()
{
    const World& world = World::Get();
    std::vector<std::string> facts;
    for (const Ref<Painting>& painting : world.FindComponents<Painting>())
        if (painting->Visited)
            facts.push_back(painting->Owner().Path() + " was visited");
    for (const Ref<QuestGiver>& giver : world.FindComponents<QuestGiver>())
        facts.push_back(giver->Owner().Path() + (giver->Active() ? " is awake" : " rests"));
    for (const Ref<HOQuest>& quest : world.FindComponents<HOQuest>()) {
        // The remaining count is used only while the quest is started; in any other state the line
        // says 0.
        const int sought = quest->GetState() == QuestState::Started ? quest->RemainingCount() : 0;
        facts.push_back(fmt::format("{} is {}, {} sought", quest->Owner().Path(), EnumName(quest->GetState()), sought));
    }
    for (const Ref<Component>& trigger : ButtonTriggers())
        facts.push_back(trigger->Owner().Path() + " offers a button");
    for (const Ref<NavMeshObstacle>& obstacle : world.FindComponents<NavMeshObstacle>())
        facts.push_back(obstacle->Owner().Path() + " is in the way");
    // Makes the result independent of the order in which the world finds its components.
    std::sort(facts.begin(), facts.end());
    return facts;
}

} // namespace test
