#pragma once

#include "core/ui/bl_toggle.h"
#include "engine/ui/canvas.h"

/// The interface over a level, which shows only while the player may act.
class OverlayUI : public engine::Component {
public:
    static void Describe(engine::Type<OverlayUI>& type);

    static void ToggleHints();

protected:
    void OnCreated() override;

private:
    void OnUpdate() override;

    engine::Ref<BLToggle> _hintToggle;
    engine::Ref<engine::Canvas> _canvas;
};
