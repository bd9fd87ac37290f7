#pragma once

#include "engine/ui/dropdown.h"

namespace Brackenloft::Core {

/// The base of components that make their object's drop-down show and change one setting.
class SettingDropdown : public engine::Component {
protected:
    void OnEnabled() override;

    virtual std::vector<std::string> Options() const = 0;
    virtual int CurrentIndex() const = 0;
    virtual void Apply(int index) = 0;

private:
    void OnChosen(int index);
};

/// Offers the display's modes, and goes full screen in the one that is chosen.
class ResolutionDropdown : public SettingDropdown {
private:
    std::vector<std::string> Options() const override;
    int CurrentIndex() const override;
    void Apply(int index) override;
};

/// Chooses how many of the display's refreshes a frame waits for.
class VSyncDropdown : public SettingDropdown {
public:
    static void Describe(engine::Type<VSyncDropdown>& type);

private:
    std::vector<std::string> Options() const override { return vsyncOptions; }
    int CurrentIndex() const override;
    void Apply(int index) override;

    std::vector<std::string> vsyncOptions{"Off", "Every blank", "Every second blank"};
};

} // namespace Brackenloft::Core
