/*
 * Puts questions and notices to the player through the shared popup service, and makes leaving for
 * the menu or quitting depend on the answer. Each popup raised here passes through ShowPopup,
 * which decides whether one that is already on screen gives way.
 */
#include "game/flow/game_manager.h"

#include "engine/localization/localization.h"
#include "engine/window/application.h"
#include "game/frontend/global_game_settings.h"

using namespace engine;

namespace Vesk2 {

void GameManager::ShowPopup(PopupService::PopupType type, const std::string& message, std::function<void()> firstAction,
                            std::function<void()> secondAction, const std::string& firstText,
                            const std::string& secondText, bool overwrite)
{
    PopupService& popups = *PopupService::instance();
    // Without overwrite, a request that comes while another popup shows is dropped, not queued,
    // and neither of its actions will run.
    if (overwrite || !popups.PopupShowing)
        popups.ShowPopup(type, true, message, firstText, secondText, firstAction, secondAction);
}

void GameManager::ShowPopupDoNothing(const std::string& message, const std::string& buttonText)
{
    ShowPopup(PopupService::PopupType::OneButton, message, nullptr, nullptr, buttonText, "", true);
}

void GameManager::OnExitToMenu()
{
    if (IsChangingScene())
        return;
    std::string question = Translate("Popup/WouldYouLikeToReturnToTheMainMenu");
    if (GlobalGameSettings::Instance().EnableSave)
        question += "\n" + Translate("Popup/YourProgressWillBeSaved");
    const auto saveAndLeave = [this] {
        // Saving has to come before the scene change, because Save does nothing once one is under
        // way. With EnableSave off it writes nothing, which is why the question then leaves out
        // the line about progress.
        Save(false);
        GoToSceneInternal(Vesk2Scenes::StartMenu);
    };
    AskYesOrNo(question, saveAndLeave, true);
}

void GameManager::RequestExit()
{
    if (!IsChangingScene())
        AskYesOrNo(Translate("Popup/ThisWillCloseTheGame"), Application::Quit, true);
}

void GameManager::AskYesOrNo(const std::string& question, std::function<void()> onYes, bool overwrite)
{
    ShowPopup(PopupService::PopupType::TwoButton, question, std::move(onYes), nullptr, Translate("Popup/Yes"),
              Translate("Popup/No"), overwrite);
}

} // namespace Vesk2
