#pragma once

#include "tests/playthrough/floors.h"

namespace test {

/// Something that can be done in a painting.
struct Chore {
    enum class Kind {
        /// Only to get there.
        Visit,
        Tap,
        /// Walk into a trigger and press its overhead button.
        Press,
        /// Only walk into a trigger.
        Enter,
    };

    Kind kind = Kind::Visit;
    Ref<Component> target;

    /// Such as "tap Dunes/Painter". It stays the same when the level is loaded again.
    std::string Name() const;
};

/// What surely brings the level nearer its end: paintings not yet seen, givers who have something to give or to take,
/// objects that are sought, and tears.
std::vector<Chore> Work();
std::vector<Chore> Exits();
// What might, for only their author knows what these do.
std::vector<Chore> AuthoredButtons();
std::vector<Chore> OtherHotspotsAndZones();

/// Whether the chore is worth starting from that place.
bool IsAt(const Chore& chore, const Place& place);

} // namespace test
