#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

/// Papers all that a camera sees, except the paintings: whatever the window's shape and wherever they hang,
/// no pixel is left bare and none is drawn only to be covered.
class GalleryWall : public engine::Drawable {
public:
    static void Describe(engine::Type<GalleryWall>& type);

    bool IsSeenIn(const engine::View& view) const override;
    void Draw(engine::DrawList& list) override;

protected:
    void OnCreated() override;

private:
    void PaperAround(engine::DrawList& list, const engine::Rect& area, std::span<const engine::Rect> openings) const;
    void Paper(engine::DrawList& list, const engine::Rect& area) const;

    engine::AssetRef<engine::Sprite> _paper;
    /// Those that are authored, and the picture on each painting's own object.
    std::vector<engine::Rect> _openings;
};
