/*
 * Writes quest records to JSON and reads them back under the same keys, with the quests' records
 * nested in their giver's.
 */
#include "game/quests/quest_records.h"

using namespace engine;

Json ToJson(const QuestData& record)
{
    return Json().Set("State", record.State).Set("DestroyedHOs", record.DestroyedHOs).Set("RefId", record.RefId);
}

Json ToJson(const QuestGiverData& record)
{
    return Json()
        .Set("CurrentQuest", record.CurrentQuest)
        .Set("Active", record.Active)
        .Set("QuestsData", record.QuestsData)
        .Set("RefId", record.RefId);
}

void FromJson(const Json& json, QuestData& record)
{
    // The values are assigned by position, so they must stay in the order in which the struct
    // declares its fields.
    record = {json.Get<QuestState>("State"), json.Get<std::vector<int64_t>>("DestroyedHOs"),
              json.Get<int64_t>("RefId")};
}

void FromJson(const Json& json, QuestGiverData& record)
{
    record = {json.Get<int>("CurrentQuest"), json.Get<bool>("Active"), json.Get<std::vector<QuestData>>("QuestsData"),
              json.Get<int64_t>("RefId")};
}
