/*
 * Joins the words, each padded with zeros to eight digits.
 */
#include "engine/audio/sound_id.h"

#include <fmt/format.h>

namespace engine {

std::string SoundId::ToString() const
{
    return fmt::format("{:08x}", fmt::join(words, ""));
}

} // namespace engine
