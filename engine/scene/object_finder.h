#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"

/// Authored data names an object as a person would, and gets the nearest: first among the descendants of the object
/// that refers to it, then its parent's, and so on out to the whole world; within each, the shallowest.
/// Both functions throw a `ContentError` when there is none, or when two are equally near.
namespace engine {

/// "Gate" is the nearest object of that name, and "Dunes/Gate" the shallowest "Gate" below the nearest "Dunes".
/// "." is the referring object and ".." a parent.
SceneObject& FindNamedObject(const DataNode& node, const ReadContext& context);

Component& FindNearestComponent(const TypeInfo& type, const DataNode& where, const ReadContext& context);

/// The object's first component of that type, or null.
Component* FindComponentOn(const SceneObject& object, const TypeInfo& type);

} // namespace engine
