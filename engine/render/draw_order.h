#pragma once

#include "engine/base/service.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/roster.h"

namespace engine {

/// Knows everything that takes part in drawing, and puts what a view sees into a draw list in the right order.
class DrawOrder : public Service<DrawOrder> {
public:
    Roster<Camera> cameras;
    Roster<Drawable> drawables;
    Roster<SortingGroup> groups;
    Roster<SpriteMask> masks;

    /// Begins the list anew.
    void Fill(DrawList& list, const View& view);

private:
    struct Entry {
        /// The nearest group above it, or null.
        const SortingGroup* group = nullptr;
        int layer = 0;
        int order = 0;
        int queue = 0;
        float nearness = 0;
        uint64_t serial = 0;
        /// One of these two is null.
        Drawable* drawable = nullptr;
        const SortingGroup* subgroup = nullptr;
    };

    const SortingGroup* GroupAround(const SceneObject* object) const;
    void Collect(const View& view);
    void DrawGroup(DrawList& list, const SortingGroup* group);
    void DrawMasksFor(DrawList& list, const SortingGroup* group);

    // Kept between frames for their memory.
    std::vector<std::pair<const SceneObject*, const SortingGroup*>> _groupsByObject;
    std::vector<Entry> _entries;
    /// The group whose masks were drawn last.
    std::optional<const SortingGroup*> _maskedGroup;
};

} // namespace engine
