/*
 * Adds the helper components to a registry, through which authored data can name them. A new
 * helper has to be listed here as well as declared in its header.
 */
#include "core/helpers/register_types.h"

#include "core/helpers/life_cycle_helpers.h"
#include "core/helpers/object_helpers.h"
#include "core/helpers/platform_visibility.h"
#include "core/helpers/postprocessing.h"
#include "core/helpers/shader_setters.h"
#include "core/helpers/sprite_swapping.h"
#include "core/helpers/visual_animators.h"
#include "engine/scene/type_registry.h"

using namespace Brackenloft::Core;

void RegisterHelperTypes(engine::TypeRegistry& types)
{
    types.Add<DestroyHelper, EnabledEvent, CreatedEventHelper, RaiseEventAtRandomInterval, QuitApplicationHelper>();
    types.Add<InverseSetActiveHelper, AlignObjectsOnAxisWithSeperation, HideInEventMode, TextPCASinus>();
    // VisibleOnSomePlatforms is not listed: BelongsHere is pure in it, so it cannot be created by
    // itself.
    types.Add<PlatformDependantVisibility, VisibleOnIOSAndroidOnly, VisibleOnTouchPlatformsOnly, VisibleOnPCOnly,
              VisibleOnSwitchOnly, HideInRelease>();
    // SpriteSwapper is abstract too and stays out, as do SpriteList and RenderInfo, which are
    // plain structs held in fields of the components.
    types.Add<RandomSpriteAnimation, ProceduralUIImageAnimation, Pulsate, RendererGroup,
              TextAnimatedRandomColorFromList>();
    types.Add<SetShaderFloatHelper, SetShaderFloatFromVariable, SetRandomShaderFloat>();
    types.Add<PostprocessingBuiltInOnePass, PostprocessingBuiltInTwoPass>();
}
