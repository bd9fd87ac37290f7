#pragma once

#include "engine/scene/component.h"

#include <string>

namespace engine {

/// Makes one language the current one when asked, usually by a button.
class LanguageSwitch : public Component {
public:
    static void Describe(Type<LanguageSwitch>& type);

    /// By name or by code.
    void SetLanguage(std::string language) { _language = std::move(language); }
    void ApplyLanguage() const;

private:
    std::string _language;
};

} // namespace engine
