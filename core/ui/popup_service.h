#pragma once

#include "core/foundation/scene_singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

/// The parts of the popup.
class MessageBox : public engine::Component {
public:
    static void Describe(engine::Type<MessageBox>& type);

    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::Button> YesButton;
    engine::Ref<engine::Text> YesText;
    engine::Ref<engine::Button> NoButton;
    engine::Ref<engine::Text> NoText;
    engine::Ref<engine::Button> CancelButton;
    engine::Ref<engine::Text> CancelText;
};

/// Shows a message with one or two buttons. There is one popup and no queue: a request replaces what it shows.
class PopupService : public SceneSingleton<PopupService> {
public:
    enum class PopupType { OneButton, TwoButton };
    /// May be empty. It can outlive the scene that asked, so it holds objects by `Ref`.
    using Action = std::function<void()>;

    static void Describe(engine::Type<PopupService>& type);

    /// Without `overwrite` nothing happens once any popup has been shown. Either button hides the popup, then acts.
    void ShowPopup(PopupType type, bool overwrite, const std::string& message, const std::string& btn1Txt,
                   const std::string& btn2Txt, const Action& btn1Action, const Action& btn2Action);

    /// Takes the last request off the buttons, and leaves the popup showing but transparent.
    void ResetButton();
    static void FadeIn(engine::SceneObject& popup);
    void HidePopup(engine::SceneObject& popupToHide);
    /// Whether the popup is on the screen now.
    bool IsOpen() const;

    /// The popup, with a `MessageBox`, a canvas group and a `CanvasDisplayObject`.
    engine::Ref<engine::SceneObject> PopupBtn;
    /// The view that was shown last. Nothing clears it.
    engine::Ref<MessageBox> ActivePopup;
    /// For callers: the service never sets it.
    bool PopupShowing = false;

private:
    /// Shows the button, which hides the popup and then runs the action.
    void Offer(engine::Button& button, const Action& action);
};
