#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Brackenloft::Core {

/// One set of pictures to choose from.
struct SpriteList {
    static void Describe(engine::Type<SpriteList>& type);

    std::vector<engine::AssetRef<engine::Sprite>> spriteList;
};

/// The base of components that show a random picture of a set after each random pause. Disabling one puts back the
/// picture that it found.
class SpriteSwapper : public engine::Component {
public:
    static void Describe(engine::Type<SpriteSwapper>& type);

    float GetRandomDeltaTime() const;

    std::vector<SpriteList> PotentialSprites;
    engine::Vec2 DeltaTimeMinMax{0};
    /// The set in use.
    int ListIndex = 0;

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnUpdate() override;
    void OnDisabled() override { Show(_spriteBeforeEnable); }

    /// Whether the picture is an interface image's rather than a sprite renderer's.
    virtual bool UsesImage() const = 0;
    /// `count` is at least 1.
    virtual int NextIndex(int count) = 0;

private:
    void Show(const engine::AssetRef<engine::Sprite>& sprite) const;

    /// When the next swap is due.
    double timer = 0;
    engine::AssetRef<engine::Sprite> _spriteBeforeEnable;
};

/// Swaps a sprite or an image, as a rule never for the same one, and says when it has.
class RandomSpriteAnimation : public SpriteSwapper {
public:
    static void Describe(engine::Type<RandomSpriteAnimation>& type);

    engine::Event<> OnSpriteChanged;

private:
    bool UsesImage() const override { return _useUiImage; }
    int NextIndex(int count) override;

    bool _useUiImage = false;
    bool _avoidSameIndex = true;
    int _spriteIndex = -1;
};

/// Swaps an image for any of the set.
class ProceduralUIImageAnimation : public SpriteSwapper {
private:
    bool UsesImage() const override { return true; }
    int NextIndex(int count) override;
};

} // namespace Brackenloft::Core
