/*
 * Finds where objects show on the screen, so that tests can click them by name, and lists the
 * texts too long for their rectangles. ClickOn runs a frame, gets the point from ScreenPointOf and
 * hands it to Feed::Click.
 */
#include "tests/support/interface.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace test {

Vec2 ScreenPointOf(const SceneObject& object)
{
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    // Inactive parents count too, or an object under a hidden canvas would be projected with the
    // main camera.
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>(Search::IncludeInactive);
    const Ref<Camera> camera = canvas ? canvas->WorldCamera() : Camera::Main();
    const Vec3 point = rect ? rect->WorldCenter() : object.Position();
    // Without a camera the point is taken as a screen point already: (160, 90, 0) gives (160, 90).
    return camera ? camera->WorldToScreenPoint(point) : point;
}

Vec2 ScreenPointOf(const std::string& objectName)
{
    return ScreenPointOf(Stage::Object(objectName));
}

void ClickOn(Stage& stage, const std::string& objectName)
{
    // What has only just been shown has no place until a frame has laid it out.
    stage.Step();
    Feed::Click(stage, ScreenPointOf(objectName));
}

std::vector<std::string> OverflowingTexts()
{
    std::vector<std::string> overflowing;
    for (const Ref<Text>& text : World::Get().FindComponents<Text>()) {
        const Ref<Canvas> canvas = text->Owner().GetComponentInParent<Canvas>();
        if (canvas && canvas->IsShowing() && text->Overflows() && !text->Owner().GetComponentInParent<InputField>())
            overflowing.push_back(fmt::format("{}: {}", text->Owner().Path(), text->GetText()));
    }
    return overflowing;
}

} // namespace test
