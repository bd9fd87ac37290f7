/*
 * Fills the one shared popup view, brings it on the screen and hides it when a button is clicked.
 * A request first clears the handlers and texts of the last one, sets its own while the view is
 * transparent, and raises the alpha at the end. That alpha is what IsOpen reads, while ActivePopup
 * just records that a popup has been shown.
 */
#include "core/ui/popup_service.h"

#include "core/ui/display_objects.h"
#include "engine/ui/canvas_group.h"

using namespace engine;
using Brackenloft::Core::SceneObjectExtensions::SetActiveCheckCanvasDisplay;

void MessageBox::Describe(Type<MessageBox>& type)
{
    type.Field("MessageText", &MessageBox::MessageText)
        .Field("YesButton", &MessageBox::YesButton)
        .Field("YesText", &MessageBox::YesText)
        .Field("NoButton", &MessageBox::NoButton)
        .Field("NoText", &MessageBox::NoText)
        .Field("CancelButton", &MessageBox::CancelButton)
        .Field("CancelText", &MessageBox::CancelText);
}

void PopupService::Describe(Type<PopupService>& type)
{
    type.Base<SceneSingleton>()
        .Field("PopupBtn", &PopupService::PopupBtn)
        .Operation("ResetButton", &PopupService::ResetButton)
        .Operation("FadeIn", &PopupService::FadeIn)
        .Operation("HidePopup", &PopupService::HidePopup);
}

void PopupService::ShowPopup(PopupType type, bool overwrite, const std::string& message, const std::string& btn1Txt,
                             const std::string& btn2Txt, const Action& btn1Action, const Action& btn2Action)
{
    if (!overwrite && ActivePopup)
        return;
    // Checked before the reset, so an undeclared type leaves the current popup as it was.
    if (!IsDeclared(type)) {
        Log::Error("[PopupService:ShowPopup] Add popuptype to ShowPop ");
        return;
    }

    // Has to come before the Offer calls, which only add handlers: otherwise a click would also
    // run the actions of the previous request.
    ResetButton();
    MessageBox& view = *PopupBtn->GetComponent<MessageBox>();
    view.MessageText->SetText(message);
    view.YesText->SetText(btn1Txt);
    Offer(*view.YesButton, btn1Action);
    if (type == PopupType::OneButton) {
        view.NoButton->Owner().SetActive(false);
    } else {
        // Offer also switches the button back on, which an earlier one-button request may have
        // switched off.
        Offer(*view.NoButton, btn2Action);
        view.NoText->SetText(btn2Txt);
    }
    FadeIn(*PopupBtn);
    ActivePopup = view;
}

void PopupService::ResetButton()
{
    const MessageBox& view = *PopupBtn->GetComponent<MessageBox>();
    view.NoButton->onClick.RemoveAll();
    view.YesButton->onClick.RemoveAll();
    view.NoText->SetText("");
    view.YesText->SetText("");
    SetActiveCheckCanvasDisplay(*PopupBtn, true);
    PopupBtn->GetComponent<CanvasGroup>()->SetAlpha(0);
}

void PopupService::FadeIn(SceneObject& popup)
{
    popup.GetComponent<CanvasGroup>()->SetAlpha(1);
}

void PopupService::HidePopup(SceneObject& popupToHide)
{
    SetActiveCheckCanvasDisplay(*PopupBtn, false);
    popupToHide.GetComponent<CanvasGroup>()->SetAlpha(0);
}

bool PopupService::IsOpen() const
{
    // An unset popup counts as closed.
    return PopupBtn && PopupBtn->GetComponent<CanvasGroup>()->Alpha() > 0;
}

void PopupService::Offer(Button& button, const Action& action)
{
    button.Owner().SetActive(true);
    // Hiding comes first, so that a popup which the action opens stays on the screen.
    button.onClick.Add(*this, [this] { HidePopup(*PopupBtn); });
    // Calling an empty std::function throws, so none is added, and the button then just hides the
    // popup.
    if (action)
        button.onClick.Add(*this, action);
}
