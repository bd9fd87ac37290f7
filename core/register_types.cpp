/*
 * Passes one registry to the registration function of each area of the core library, so that a
 * program needs a single call.
 */
#include "core/register_types.h"

#include "core/cameras/register_types.h"
#include "core/foundation/register_types.h"
#include "core/geometry/register_types.h"
#include "core/helpers/register_types.h"
#include "core/services/debug/register_types.h"
#include "core/services/register_types.h"
#include "core/structures/register_types.h"
#include "core/timeline/register_types.h"
#include "core/tweening/register_types.h"
#include "core/ui/register_types.h"

// A new area takes effect here only once its header is included and its function is called.
void RegisterCoreTypes(engine::TypeRegistry& types)
{
    RegisterCoreCameraTypes(types);
    // No build check surrounds this, so release builds register the debug components too.
    RegisterDebugToolTypes(types);
    RegisterFoundationTypes(types);
    RegisterGeometryTypes(types);
    RegisterHelperTypes(types);
    RegisterServiceTypes(types);
    RegisterStructureTypes(types);
    RegisterTimelineTypes(types);
    RegisterTweeningTypes(types);
    RegisterUiKitTypes(types);
}
