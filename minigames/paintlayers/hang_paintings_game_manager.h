#pragma once

#include "engine/scene/component.h"

/// Marks the place for a game of hanging paintings. It has no rules.
class HangPaintingsGameManager : public engine::Component {};
