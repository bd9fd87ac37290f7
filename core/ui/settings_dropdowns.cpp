/*
 * Fills a drop-down with one setting's options and passes the player's choice on to the screen.
 * Enabling the component rebuilds the list with its listener detached; a later choice goes through
 * OnChosen to Apply. Options, CurrentIndex and Apply must agree on the order of the entries.
 */
#include "core/ui/settings_dropdowns.h"

#include "engine/scene/type.h"
#include "engine/window/screen.h"

using namespace engine;

namespace Brackenloft::Core {

void SettingDropdown::OnEnabled()
{
    const Ref<Dropdown> dropdown = GetComponent<Dropdown>();
    if (!dropdown)
        return;
    // Showing the setting must not count as choosing it.
    dropdown->onValueChanged.Remove(*this);
    dropdown->ClearOptions();
    dropdown->AddOptions(Options());
    dropdown->SetValue(CurrentIndex());
    dropdown->onValueChanged.Add(*this, &SettingDropdown::OnChosen);
}

void SettingDropdown::OnChosen(int index)
{
    // A negative index falls back to the first option: -1 is applied as 0.
    if (index < 0)
        GetComponent<Dropdown>()->SetValue(0);
    Apply(std::max(index, 0));
}

std::vector<std::string> ResolutionDropdown::Options() const
{
    std::vector<std::string> options;
    for (const Resolution& resolution : Screen::Resolutions())
        options.push_back(resolution.ToString());
    return options;
}

int ResolutionDropdown::CurrentIndex() const
{
    const std::vector<Resolution> offered = Screen::Resolutions();
    const auto current = std::find(offered.begin(), offered.end(), Screen::CurrentResolution());
    // A current mode that is not in the list shows as the first entry.
    return current != offered.end() ? static_cast<int>(current - offered.begin()) : 0;
}

void ResolutionDropdown::Apply(int index)
{
    Screen::SetResolution(Screen::Resolutions().at(static_cast<size_t>(index)), WindowMode::FullScreen);
}

void VSyncDropdown::Describe(Type<VSyncDropdown>& type)
{
    type.Field("vsyncOptions", &VSyncDropdown::vsyncOptions);
}

int VSyncDropdown::CurrentIndex() const
{
    // The count doubles as the option's index, so the order of vsyncOptions matters: 2 is the
    // third entry.
    return Screen::VSyncCount();
}

void VSyncDropdown::Apply(int index)
{
    Screen::SetVSyncCount(index);
}

} // namespace Brackenloft::Core
