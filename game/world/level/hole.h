#pragma once

#include "game/flow/savable.h"
#include "game/world/triggers/any_contact_listener.h"
#include "game/world/triggers/overhead_button_offer.h"

/// A tear in the canvas. While open, it hides some of the painting and offers the mend button.
class Hole : public engine::Component, public ISavable, public Vesk2::AnyContactListener {
public:
    static void Describe(engine::Type<Hole>& type);

    Hole();

    /// The difficulty of its stitching puzzles.
    int OspNiveau() const { return _ospNiveau; }

    void ShowHole() { Owner().SetActive(true); }
    void FixHole(bool playSound);
    /// Passes over objects that are gone, as those picked up before a save are.
    void ShowObjectsHiddenByHole(bool show);

    void SetUpFixHoleButton();
    void ResetAndHideFixHoleButton() { _button.Withdraw(); }
    void ShowButton(bool show) { _button.Show(show); }

    void Save() override;
    /// Only reads the state, which the first frame applies.
    void Load() override;

    engine::Event<> OnHoleFixed;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnAnyEnter() override { SetUpFixHoleButton(); }
    void OnAnyExit() override { ResetAndHideFixHoleButton(); }

    Vesk2::OverheadButtonOffer _button;
    bool _isFixed = false;
    std::vector<engine::Ref<engine::SceneObject>> _objectsHiddenByHole;
    int _ospNiveau = 0;
    std::string guid2 = NewSaveKey();
};
