#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/world/shapes/composite_shape.h"

/// Turns authored outlines into a flat mesh with a collider, whenever they have been edited.
class ShapeCreator : public engine::Component {
public:
    static void Describe(engine::Type<ShapeCreator>& type);

    void UpdateMeshDisplay();
    void OnValidate() override { UpdateMeshDisplay(); }

    engine::Ref<engine::MeshFilter> meshFilter;
    Corvin::Geometry::PlaneType planeType = Corvin::Geometry::PlaneType::XY;
    std::vector<Corvin::Geometry::Shape> shapes;
    float height = 0.1F;

    // Settings for an authoring tool.
    bool showShapesList = false;
    float handleRadius = 0.5F;
};
