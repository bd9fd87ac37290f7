/*
 * Passes one registry through the engine's modules in turn. `Runtime` calls this in its
 * constructor, ahead of the `registerTypes` option, so the layers above add their types to a
 * registry that already holds the engine's, and before `Start` loads a scene.
 */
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
    RegisterSceneTypes(types);
    RegisterLocalizationTypes(types);
    RegisterTweenTypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterInputTypes(types);
    RegisterRenderTypes(types);
    RegisterTextTypes(types);
    RegisterAnimationTypes(types);
    RegisterCameraTypes(types);
    RegisterStoryTypes(types);
    RegisterUiTypes(types);
}

} // namespace engine
