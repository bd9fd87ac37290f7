#pragma once

#include "engine/scene/routine.h"

#include <functional>

namespace CheckInternet {

/// Requests the check address of the web settings. Without one nothing is sent and the check passes, which leaves it to
/// the request that follows to say what is wrong. Either callback may be empty.
engine::Routine CheckInternetConnection(std::function<void()> onSucces, std::function<void()> onFail);

} // namespace CheckInternet
