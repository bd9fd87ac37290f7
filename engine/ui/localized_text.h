#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Keeps the text on its object at a term's translation into the current language. An empty term leaves it alone.
class LocalizedText : public Component {
public:
    static void Describe(Type<LocalizedText>& type);

    const std::string& Term() const { return _term; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Refresh();

    std::string _term;
};

} // namespace engine
