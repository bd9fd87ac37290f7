/*
 * Adds the debug components to a registry. PngSequence is not listed itself, since it serves as
 * the base of the two sequence writers that are.
 */
#include "core/services/debug/register_types.h"

#include "core/services/debug/box_cast_debug.h"
#include "core/services/debug/development_markers.h"
#include "core/services/debug/png_sequences.h"
#include "engine/scene/type_registry.h"

void RegisterDebugToolTypes(engine::TypeRegistry& types)
{
    types.Add<CamSaveToPngAlongAxisWithStep, ExportPngSequenceFromRenderTexture, BoxCastDebug>();
    types.Add<ActivateInDevelopmentModeOnly, ActiveDeveloperModeOnly, DebugActivateChecker, SelectionBaseHelper>();
}
