#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::SetLocalPosition(Vec3 position)
{
    if (std::exchange(_localPosition, position) != position)
        MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    if (std::exchange(_localRotation, rotation) != rotation)
        MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_localScale, scale) != scale)
        MarkMoved();
}

Quat SceneObject::Rotation() const
{
    RefreshPlacement();
    return _rotation;
}

Vec3 SceneObject::WorldScale() const
{
    return _parent != nullptr ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    SetLocalRotation(_parent != nullptr ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::LocalToWorld() const
{
    RefreshPlacement();
    return _localToWorld;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const
{
    const Vec3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(world) : world;
    const Vec3 scaled = glm::conjugate(_localRotation) * (inParent - _localPosition);
    return glm::mix(scaled / _localScale, Vec3(0), glm::equal(_localScale, Vec3(0)));
}

uint32_t SceneObject::PlacementVersion() const
{
    RefreshPlacement();
    return _placementVersion;
}

void SceneObject::MarkMoved()
{
    // The descendants of a marked object are marked already.
    if (std::exchange(_hasMoved, true))
        return;
    for (const auto& child : _children)
        child->MarkMoved();
}

void SceneObject::RefreshPlacement() const
{
    if (!_hasMoved)
        return;
    Mat4 local = glm::mat4_cast(_localRotation);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= _localScale[axis];
    local[3] = Vec4(_localPosition, 1);

    _localToWorld = _parent != nullptr ? _parent->LocalToWorld() * local : local;
    _rotation = _parent != nullptr ? _parent->_rotation * _localRotation : _localRotation;
    ++_placementVersion;
    _hasMoved = false;
}

} // namespace engine
