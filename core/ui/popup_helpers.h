#pragma once

#include "engine/scene/component.h"

/// Lets authored data open the popup with one button.
class ShowOneButtonPopupHelper : public engine::Component {
public:
    static void Describe(engine::Type<ShowOneButtonPopupHelper>& type);

    void SetButtonAction(std::function<void()> action) { _btnAction = std::move(action); }
    void ShowOneButtonPopup() const;

private:
    std::string _message;
    std::string _btnTxt;
    std::function<void()> _btnAction;
};

/// Lets authored data open the popup with two buttons. Its three texts are shown as they stand, untranslated.
class ShowTwoButtonPopupHelper : public engine::Component {
public:
    static void Describe(engine::Type<ShowTwoButtonPopupHelper>& type);

    void ShowTwoButtonPopup() const;

    engine::Event<> Btn1Action;
    engine::Event<> Btn2Action;

private:
    std::string _messageLocaTerm;
    std::string _btn1LocaTerm;
    std::string _btn2LocaTerm;
};
