#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/scene/shared_variable.h"

namespace Vesk2 {

/// Holds for a collider of the avatar.
class IsPlayerCollision2D : public engine::Condition<engine::Ref<engine::Collider2D>> {
public:
    bool Call(engine::Ref<engine::Collider2D> collider) const override;
};

/// Holds for one text, letter for letter.
class StringEqualTo : public engine::Condition<std::string_view> {
public:
    static void Describe(engine::Type<StringEqualTo>& type);

    bool Call(std::string_view text) const override { return text == _stringToTest; }

private:
    std::string _stringToTest;
};

} // namespace Vesk2
