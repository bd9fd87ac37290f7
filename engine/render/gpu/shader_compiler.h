#pragma once

#include "engine/render/draw_list.h"

/// Sets an authored shader in the engine's own text and hands it to the driver. Each function returns the name of
/// the new program, or throws with the driver's complaint.
namespace engine::ShaderCompiler {

/// For the state's material, pass and mask interaction.
unsigned Build(const DrawState& state);
unsigned Build(const ComputeShader& shader, int kernel);

} // namespace engine::ShaderCompiler
