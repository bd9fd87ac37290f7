#pragma once

#include "engine/ui/text.h"

/// The screen with the build's version, the credits and the links to the stores.
class AboutMenu : public engine::Component {
public:
    static void Describe(engine::Type<AboutMenu>& type);

    void ShowCredits(bool value);
    // A store has the same page for reviews.
    void GoToVesk1Page(bool review);
    void GoToVesk2Page(bool review);
    void GoToUrl(const std::string& url);

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::Text> _version;
    engine::Ref<engine::SceneObject> _credits;
};
