#pragma once

#include "engine/scene/type_info.h"

namespace engine {

class Cutscene;

/// One line of a cutscene: something to set going, and how long to wait before the next.
struct CutsceneStep {
    /// Answers how many seconds the thing takes. Empty for a plain wait.
    std::function<float(Cutscene&)> begin;
    /// Seconds to wait in place of those.
    std::optional<float> wait;
};

/// A map with one of `move`, `animate`, `camera`, `sound` and `call`, or with `wait` alone.
/// A faulty step is logged and does nothing.
void ReadValue(CutsceneStep& step, const DataNode& node, const ReadContext& context);

} // namespace engine
