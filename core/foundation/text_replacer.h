#pragma once

#include "core/foundation/variable.h"
#include "engine/ui/text.h"

namespace Gearwick::Variables {

/// Shows a shared text: as it was when this was enabled, or as it is in each frame.
class TextReplacer : public engine::Component {
public:
    static void Describe(engine::Type<TextReplacer>& type);

    engine::Ref<engine::Text> Text;
    engine::AssetRef<Brackenloft::Core::ScriptableVariables::StringVariable> Variable;
    bool AlwaysUpdate = false;

protected:
    void OnEnabled() override { Show(); }
    void OnUpdate() override;

private:
    void Show() const { Text->SetText(Variable->Value()); }
};

} // namespace Gearwick::Variables
