/*
 * Makes the component types of the UI kit known to the type registry in a single call. The list is
 * explicit, and nothing here finds types by itself, so a new component has to be named in it to be
 * registered by this call. Abstract bases such as BufferedMaterialModifier and
 * GraphicPropertyOverride are not listed; their concrete subclasses are.
 */
#include "core/ui/register_types.h"

#include "core/ui/bl_button.h"
#include "core/ui/bl_event_system.h"
#include "core/ui/bl_toggle.h"
#include "core/ui/button_3d.h"
#include "core/ui/circle_mask.h"
#include "core/ui/display_objects.h"
#include "core/ui/flexible_grid_layout.h"
#include "core/ui/loading_screen.h"
#include "core/ui/multiple_click_detection.h"
#include "core/ui/popup_helpers.h"
#include "core/ui/popup_service.h"
#include "core/ui/property_overrides.h"
#include "core/ui/scale_on_hover.h"
#include "core/ui/scrolling.h"
#include "core/ui/settings_dropdowns.h"
#include "core/ui/size_fitters.h"
#include "core/ui/widget_helpers.h"
#include "engine/scene/type_registry.h"

using namespace Brackenloft::Core;

void RegisterUiKitTypes(engine::TypeRegistry& types)
{
    types.Add<BL::BLButton, BLToggle, Button3D, ScaleOnHover, EvenSystemMultipleClickDetection>();
    types.Add<PopupService, MessageBox, ShowOneButtonPopupHelper, ShowTwoButtonPopupHelper>();
    types.Add<CanvasDisplayObject, DisplayObject, CircleMask, LoadingScreen>();
    types.Add<BLEventSystem, Input::DisableAllInputExceptForTarget, Input::DefaultInputModuleV2>();
    types.Add<BL::NeighbourSizeFitter, BL::ParentSizeFitter, UI::ChildSizeFitter, UI::MyContentSizeFitter>();
    types.Add<UI::FlexibleGridLayout, AutoScroll, ResolutionDropdown, VSyncDropdown>();
    types.Add<CanvasToggler, PointerClickNoDragEventTrigger, SetIntTextHelper>();

    using namespace UIMaterialOverrides;
    types.Add<GraphicMaterialOverride, GraphicMaterialReplacer>();
    // GraphicPropertyOverrideRange adds nothing to GraphicPropertyOverrideFloat, but it is a type
    // of its own and so needs its own entry.
    types.Add<GraphicPropertyOverrideColor, GraphicPropertyOverrideFloat, GraphicPropertyOverrideInt,
              GraphicPropertyOverrideRange, GraphicPropertyOverrideTexture, GraphicPropertyOverrideVector>();
}
