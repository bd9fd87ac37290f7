/*
 * Adds the interface's component types to a type registry: rectangles and canvases, graphics,
 * layout, widgets, and the event system with its input module and raycasters. Selectable is not in
 * these lists; Slider's own description names it as a base. A new component type of the interface
 * needs its place in one of these calls.
 */
#include "engine/ui/register_types.h"

#include "engine/scene/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/pointer_follower.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/standard_input_module.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types)
{
    types.Add<RectTransform, Canvas, CanvasGroup, RectMask>();
    types.Add<Graphic, Image, Text, LocalizedText, PointerFollower>();
    types.Add<LayoutElement, ContentSizeFitter, HorizontalLayoutGroup, VerticalLayoutGroup>();
    types.Add<Button, Slider, ScrollView, Dropdown, InputField>();
    types.Add<EventSystem, StandardInputModule, EventTrigger, Physics2DRaycaster, Physics3DRaycaster>();
}

} // namespace engine
