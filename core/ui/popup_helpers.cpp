/*
 * Opens the shared popup with texts that come from authored data. Both components ask to
 * overwrite, so they replace whatever the popup shows. One hands over a function set from code;
 * the other wraps its two events in functions that check for the helper again when a button is
 * clicked.
 */
#include "core/ui/popup_helpers.h"

#include "core/ui/popup_service.h"

using namespace engine;

void ShowOneButtonPopupHelper::Describe(Type<ShowOneButtonPopupHelper>& type)
{
    type.Field("_message", &ShowOneButtonPopupHelper::_message)
        .Field("_btnTxt", &ShowOneButtonPopupHelper::_btnTxt)
        .Operation("ShowOneButtonPopup", &ShowOneButtonPopupHelper::ShowOneButtonPopup);
}

void ShowOneButtonPopupHelper::ShowOneButtonPopup() const
{
    // This popup type hides the second button, so the empty text and the null action are not used.
    PopupService::instance()->ShowPopup(PopupService::PopupType::OneButton, true, _message, _btnTxt, "", _btnAction,
                                        nullptr);
}

void ShowTwoButtonPopupHelper::Describe(Type<ShowTwoButtonPopupHelper>& type)
{
    type.Field("_messageLocaTerm", &ShowTwoButtonPopupHelper::_messageLocaTerm)
        .Field("_btn1LocaTerm", &ShowTwoButtonPopupHelper::_btn1LocaTerm)
        .Field("_btn2LocaTerm", &ShowTwoButtonPopupHelper::_btn2LocaTerm)
        .Field("Btn1Action", &ShowTwoButtonPopupHelper::Btn1Action)
        .Field("Btn2Action", &ShowTwoButtonPopupHelper::Btn2Action)
        .Operation("ShowTwoButtonPopup", &ShowTwoButtonPopupHelper::ShowTwoButtonPopup);
}

void ShowTwoButtonPopupHelper::ShowTwoButtonPopup() const
{
    // The popup can outlive this helper's scene.
    const auto raise = [helper = Ref<const ShowTwoButtonPopupHelper>(this)](Event<> ShowTwoButtonPopupHelper::*event) {
        // Both captures are copies, because the outer lambda is gone by the time of a click. If
        // the helper is gone too, the click only hides the popup.
        return [helper, event] {
            if (helper)
                ((*helper).*event).Raise();
        };
    };
    PopupService::instance()->ShowPopup(PopupService::PopupType::TwoButton, true, _messageLocaTerm, _btn1LocaTerm,
                                        _btn2LocaTerm, raise(&ShowTwoButtonPopupHelper::Btn1Action),
                                        raise(&ShowTwoButtonPopupHelper::Btn2Action));
}
