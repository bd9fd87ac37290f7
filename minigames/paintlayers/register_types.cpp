/*
 * Hands the registry the concrete component types; PaintGame, which has pure virtual methods and
 * cannot be instantiated, is not among them.
 */
#include "minigames/paintlayers/register_types.h"

#include "engine/scene/type_registry.h"
#include "minigames/paintlayers/draw_cutout_manager.h"
#include "minigames/paintlayers/hang_paintings_game_manager.h"
#include "minigames/paintlayers/painting_layers_game_manager.h"
#include "minigames/paintlayers/phone_with_solution_hud.h"

void RegisterPaintLayersTypes(engine::TypeRegistry& types)
{
    types.Add<PaintingLayersGameManager, DrawCutoutManager, PhoneWithSolutionHUD, HangPaintingsGameManager>();
}
