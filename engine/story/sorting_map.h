#pragma once

#include "engine/base/curve.h"
#include "engine/scene/scene_object.h"

#include <optional>

namespace engine {

/// The depth of a painting: how large, how fast and in which order a figure is, by where its feet stand.
/// It sits at the painting's origin and is authored in the units of the painting's sheet, whose y runs down.
class SortingMap : public Component {
public:
    static void Describe(Type<SortingMap>& type);

    // Each takes a point of the world.

    /// The sheet's y there.
    int OrderAt(Vec3 feet) const;
    /// 0 for a map that does not scale.
    float ScaleAt(Vec3 feet) const;
    /// 1 for a map that does not affect speed.
    float SpeedAt(Vec3 feet) const;

private:
    /// The sheet's y at the map's object: the middle of a painting.
    static constexpr float kOriginY = 450;

    float SheetY(Vec3 point) const;

    Curve _scale;
    Curve _speed;
};

/// Keeps the `SortingGroup` of its object in the order that a sorting map gives it, and tells its scale and speed.
/// Until it is given a map, it follows the first one in its own tree.
class SortingMapFollower : public Component {
public:
    static void Describe(Type<SortingMapFollower>& type);

    void SetMap(Ref<SortingMap> map) { _map = map; }
    /// Brings the order up to date now, rather than at the end of the frame.
    void Refresh();

    /// 0 when no map scales it.
    float ScaleFactor() const;
    /// 1 when no map affects its speed.
    float SpeedFactor() const;

protected:
    void OnStarted() override;
    void OnLateUpdate() override;

private:
    Ref<SortingMap> _map;
    /// For a figure that has no code of its own to apply the scale factor.
    bool _scalesObject = false;

    std::optional<Vec3> _fullSize;
    Ref<SortingMap> _refreshedMap;
    uint32_t _refreshedPlacement = 0;
};

} // namespace engine
