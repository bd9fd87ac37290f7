/*
 * Decides whether a collider or a text meets an authored condition.
 */
#include "game/world/triggers/conditions.h"

#include "game/world/avatar/player.h"

using namespace engine;

namespace Vesk2 {

bool IsPlayerCollision2D::Call(Ref<Collider2D> collider) const
{
    // Owns takes a reference, so an empty one must fail first.
    return collider && Player::Owns(*collider);
}

void StringEqualTo::Describe(Type<StringEqualTo>& type)
{
    type.Field("_stringToTest", &StringEqualTo::_stringToTest);
}

} // namespace Vesk2
