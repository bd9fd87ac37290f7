#pragma once

#include "engine/storage/json.h"

enum class QuestState { NotStarted, Started, FoundAllHOs, Completed };

// What a level's file keeps of its quests. The names and the order of the fields are part of the file format.

struct QuestData {
    QuestState State = QuestState::NotStarted;
    /// The reference ids of the objects that were picked up.
    std::vector<int64_t> DestroyedHOs;
    int64_t RefId = 0;
};

struct QuestGiverData {
    int CurrentQuest = 0;
    bool Active = false;
    /// In the giver's order.
    std::vector<QuestData> QuestsData;
    int64_t RefId = 0;
};

engine::Json ToJson(const QuestData& record);
engine::Json ToJson(const QuestGiverData& record);
void FromJson(const engine::Json& json, QuestData& record);
void FromJson(const engine::Json& json, QuestGiverData& record);
