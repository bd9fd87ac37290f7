/*
 * Runs the search for all objects of one kind and rebuilds it from a save. `InitQuest` gathers the
 * objects; `StartQuest`, or `LoadQuest` for a search under way, makes them tappable and spawns the
 * panel. Each object that lands comes back through `OnPickup`, which updates the panel and, at
 * zero, moves the quest to `FoundAllHOs`, where it waits for `CompleteQuest`.
 * `_hiddenObjectsRuntime` holds what is left to find, `_destroyedHOs` the ids for the save.
 */
#include "game/quests/ho_quest.h"

#include "core/foundation/list_extensions.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sound_ids.h"
#include "game/flow/game_manager.h"
#include "game/frontend/global_game_settings.h"
#include "game/quests/quest_giver.h"
#include "game/world/level/level_manager.h"

using namespace engine;
using Brackenloft::Core::ListExtensions::DestroySceneObjectsAndClear;
using Vesk2::GameManager;
using Vesk2::LevelManager;

namespace {

constexpr float kPanelLeaveSeconds = 0.4F;

} // namespace

void HOQuest::Describe(Type<HOQuest>& type)
{
    type.Field("_hiddenObjectType", &HOQuest::_hiddenObjectType)
        .Field("_miniGameBeforeComplete2", &HOQuest::_miniGameBeforeComplete2)
        .Field("_onQuestInitialized", &HOQuest::_onQuestInitialized)
        .Field("_onQuestStarted", &HOQuest::_onQuestStarted)
        .Field("_onQuestComplete", &HOQuest::_onQuestComplete)
        .Field("_onQuestCompleteAfterLoad", &HOQuest::_onQuestCompleteAfterLoad)
        .Field("_allHOsFoundForPainting", &HOQuest::_allHOsFoundForPainting)
        .Operation("BounceQuestUI", &HOQuest::BounceQuestUI);
}

void HOQuest::InitQuest()
{
    // Emptied first, so that a repeated call does not list an object twice.
    _hiddenObjectsRuntime.clear();
    for (const Ref<HiddenObject>& object : World::Get().FindComponents<HiddenObject>()) {
        if (object->Type() == _hiddenObjectType) {
            object->SetQuest(*this);
            _hiddenObjectsRuntime.push_back(object);
        }
    }
    // The initial count stays as it is from here on. `RestoreStarted` uses it to tell a level
    // whose objects have all been found from one that had none.
    _initialCount = _currentCount = RemainingCount();
    _onQuestInitialized.Raise();
}

void HOQuest::StartQuest(::QuestGiver& giver)
{
    if (_questState == QuestState::Started || _questState == QuestState::Completed)
        return;
    // Listeners of the event find the panel in place, but `GetState` still answers the earlier
    // state, which changes last.
    OpenSearch(giver);
    _onQuestStarted.Raise();
    _questState = QuestState::Started;
}

void HOQuest::OnPickup(HiddenObject& object)
{
    _destroyedHOs.push_back(object.ReferenceId());
    // Erased before anything below counts, so the panel and the giver see the new number.
    std::erase(_hiddenObjectsRuntime, Ref<HiddenObject>(object));
    _currentCount = RemainingCount();

    // The panel's parts are used unchecked. A flight starts only when the quest has its icon,
    // which `SpawnPanel` sets together with the others.
    _hoUIIconUI->PlayPickupAnim(_currentCount);
    _hoUICounter->SetCountAndPlayPickupAnim(_currentCount);
    _questGiver->OnQuestProgressed(*this);
    _hoHintIconUI->Refresh();
    AudioManager::instance()->TriggerOneShotEvent(SoundEventIds::UI_UI_Quest_Update);

    // One painting can be done while others still hold objects, so this is asked apart from the
    // total.
    if (const LevelManager& level = *LevelManager::instance(); level.FoundAllHOsInActivePainting(_hiddenObjectType))
        _allHOsFoundForPainting.Raise(level.ActivePainting()->Owner());
    if (_currentCount == 0)
        OnFoundAllHOs();
}

void HOQuest::LoadQuest(const QuestData& record, ::QuestGiver& giver)
{
    switch (record.State) {
    case QuestState::NotStarted: _questState = QuestState::NotStarted; break;
    case QuestState::Started: RestoreStarted(record, giver); break;
    case QuestState::FoundAllHOs: RestoreFoundAll(giver); break;
    case QuestState::Completed:
        // A completed quest gets no panel. It raises an event of its own, so listeners can tell a
        // load from a completion in play.
        DestroySceneObjectsAndClear(_hiddenObjectsRuntime);
        _onQuestCompleteAfterLoad.Raise();
        _questState = QuestState::Completed;
        break;
    default: throw ArgumentOutOfRange("state", record.State);
    }
}

void HOQuest::OnFoundAllHOs()
{
    _questState = QuestState::FoundAllHOs;
    // Already empty when `OnPickup` calls. For any other caller this brings the remaining count to
    // 0 without destroying the objects.
    _hiddenObjectsRuntime.clear();
    if (_questUI)
        _questUI->OnFoundAllHOs();
    AudioManager::instance()->TriggerOneShotEvent(SoundEventIds::UI_UI_Quest_Fulfill);
}

void HOQuest::CompleteQuest()
{
    _questState = QuestState::Completed;
    if (_questUI) {
        SceneObject& panel = _questUI->Owner();
        // The completion event below does not wait for the panel to shrink, so its listeners run
        // while the panel is still there.
        Tweens::Scale(panel, Vec3(0), kPanelLeaveSeconds).OnComplete(panel, [&panel] { panel.Destroy(); });
    }
    _onQuestComplete.Raise();
    AudioManager::instance()->TriggerOneShotEvent(SoundEventIds::UI_UI_Quest_Complete);
}

void HOQuest::BounceQuestUI() const
{
    if (_questUI)
        _questUI->Bounce();
}

void HOQuest::HideRemainingHOs() const
{
    for (const Ref<HiddenObject>& object : _hiddenObjectsRuntime)
        object->Owner().SetActive(false);
}

void HOQuest::OpenSearch(::QuestGiver& giver)
{
    for (const Ref<HiddenObject>& object : _hiddenObjectsRuntime)
        object->SetTappable(true);
    SpawnPanel(giver);
}

void HOQuest::SpawnPanel(::QuestGiver& giver)
{
    // Keeps the quest to one panel; the references into the old one are all replaced below.
    if (_questUI)
        _questUI->Owner().Destroy();
    const Ref<SceneObject> container = LevelManager::instance()->QuestsContainer();
    _questUI = GameManager::instance()->QuestUITemplate()->Instantiate(container)->GetComponent<QuestUI>();
    _questUI->SetQuest(*this);
    _questGiver = giver;

    _hoUIIconUI = _questUI->HoIconUI();
    _hoUIIconUI->SetIcon(_hiddenObjectType->UIIcon);
    _hoUICounter = _questUI->HoCounterUI();
    _hoUICounter->SetCount(RemainingCount());
    _hoHintIconUI = _questUI->HintIcon();
    // Set in time for the button's first refresh, which waits for two ends of frame.
    _hoHintIconUI->SetHoType(_hiddenObjectType);
    _questUI->ShowHintIcon(GlobalGameSettings::Instance().EnableHints->Value());
    _questGiverIconUI = _questUI->QuestGiverIconUI();
    _questGiverIconUI->SetIcon(giver.QuestGiverUIIcon);
    _questGiverIconUI->TeleportMarker = giver.TeleportMarker();
}

void HOQuest::RestoreStarted(const QuestData& record, ::QuestGiver& giver)
{
    // Must come before `OpenSearch`, whose counter shows what is left: of five objects with two
    // saved as found, it shows 3, while the initial count stays 5.
    DestroyFoundObjects(record.DestroyedHOs);
    // The list is kept whole, unknown ids included, so the next save carries them on.
    SetDestroyedHOs(record.DestroyedHOs);
    // A save may be from when the level had more of them. With none left, no pick-up would ever end the search.
    if (_hiddenObjectsRuntime.empty() && _initialCount > 0) {
        RestoreFoundAll(giver);
        return;
    }
    OpenSearch(giver);
    _questState = QuestState::Started;
}

void HOQuest::DestroyFoundObjects(const std::vector<int64_t>& ids)
{
    int unknownIds = 0;
    for (const int64_t id : ids) {
        const Ref<HiddenObject> object = World::Get().FindByReferenceId(id).As<HiddenObject>();
        // An object that exists but is not in this quest's list, such as one of another kind, is
        // left standing and is not counted as unknown.
        if (!object)
            ++unknownIds;
        else if (std::erase(_hiddenObjectsRuntime, object) > 0)
            object->Owner().Destroy();
    }
    if (unknownIds > 0)
        Log::Error("[HOQuest::RestoreStarted] {} of the found objects saved for {} name no hidden object", unknownIds,
                   Path());
}

void HOQuest::RestoreFoundAll(::QuestGiver& giver)
{
    // Cleared before the panel is spawned, so its counter starts at 0.
    DestroySceneObjectsAndClear(_hiddenObjectsRuntime);
    SpawnPanel(giver);
    // Tells only the panel; the quest's own `OnFoundAllHOs` would also play the sound.
    _questUI->OnFoundAllHOs();
    _questState = QuestState::FoundAllHOs;
}
