#include "engine/runtime/register_types.h"

#include "engine/animation/register_types.h"
#include "engine/camera/register_types.h"
#include "engine/input/register_types.h"
#include "engine/localization/register_types.h"
#include "engine/navigation/register_types.h"
#include "engine/physics/register_types.h"
#include "engine/render/register_types.h"
#include "engine/scene/register_types.h"
#include "engine/story/register_types.h"
#include "engine/text/register_types.h"
#include "engine/tween/register_types.h"
#include "engine/ui/register_types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types)
{
    RegisterCameraTypes(types);
    RegisterNavigationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterInputTypes(types);
    RegisterSceneTypes(types);
    RegisterRenderTypes(types);
    RegisterAnimationTypes(types);
    RegisterStoryTypes(types);
    RegisterTweenTypes(types);
    RegisterLocalizationTypes(types);
    RegisterTextTypes(types);
    RegisterUiTypes(types);
}

} // namespace engine
