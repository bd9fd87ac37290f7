/*
 * Swaps the picture of an image or a sprite renderer at random intervals. SpriteSwapper keeps the
 * time, checks the chosen set and shows the result, while its subclasses say which kind of picture
 * is meant and which index comes next. OnEnabled remembers the picture that OnDisabled later puts
 * back, so it has to run before the first swap.
 */
#include "core/helpers/sprite_swapping.h"

#include "core/foundation/bl_random.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"

using namespace engine;

namespace Brackenloft::Core {

void SpriteList::Describe(Type<SpriteList>& type)
{
    type.Field("spriteList", &SpriteList::spriteList);
}

void SpriteSwapper::Describe(Type<SpriteSwapper>& type)
{
    type.Field("PotentialSprites", &SpriteSwapper::PotentialSprites)
        .Field("DeltaTimeMinMax", &SpriteSwapper::DeltaTimeMinMax)
        .Field("ListIndex", &SpriteSwapper::ListIndex);
}

float SpriteSwapper::GetRandomDeltaTime() const
{
    return BLRandom::RangeMinMax(DeltaTimeMinMax);
}

void SpriteSwapper::OnEnabled()
{
    // The first swap is due as soon as the clock moves on, without a random pause before it.
    timer = Time::Now();
    _spriteBeforeEnable =
        UsesImage() ? GetComponent<Image>()->GetSprite() : GetComponent<SpriteRenderer>()->GetSprite();
}

void SpriteSwapper::OnStarted()
{
    timer = Time::Now();
}

void SpriteSwapper::OnUpdate()
{
    // The time must be strictly past the timer: with a timer of 10.5, an update at 10.5 still
    // waits.
    if (Time::Now() <= timer || PotentialSprites.empty())
        return;
    // ListIndex is public and can change at any time, so it is checked before each swap. A bad one
    // is reported once, as the component then disables itself.
    if (ListIndex < 0 || ListIndex >= static_cast<int>(PotentialSprites.size())) {
        Log::Error("{}: ListIndex {} is not one of its {} sprite lists", Path(), ListIndex, PotentialSprites.size());
        SetEnabled(false);
        return;
    }
    const std::vector<AssetRef<Sprite>>& sprites = PotentialSprites.at(static_cast<size_t>(ListIndex)).spriteList;
    // The timer stays as it is, so an empty set is looked at again in the next update, and
    // pictures added to it appear without a further pause.
    if (sprites.empty())
        return;
    const int index = NextIndex(static_cast<int>(sprites.size()));
    // Whoever heard of the change may have disabled this, which has put the old picture back for good.
    if (IsActiveAndEnabled())
        Show(sprites[static_cast<size_t>(index)]);
    timer = Time::Now() + GetRandomDeltaTime();
}

void SpriteSwapper::Show(const AssetRef<Sprite>& sprite) const
{
    if (const Ref<Image> image = UsesImage() ? GetComponent<Image>() : nullptr)
        image->SetSprite(sprite);
    else if (const Ref<SpriteRenderer> renderer = UsesImage() ? nullptr : GetComponent<SpriteRenderer>())
        renderer->SetSprite(sprite);
}

void RandomSpriteAnimation::Describe(Type<RandomSpriteAnimation>& type)
{
    type.Base<SpriteSwapper>()
        .Field("_useUiImage", &RandomSpriteAnimation::_useUiImage)
        .Field("_avoidSameIndex", &RandomSpriteAnimation::_avoidSameIndex)
        .Field("OnSpriteChanged", &RandomSpriteAnimation::OnSpriteChanged);
}

int RandomSpriteAnimation::NextIndex(int count)
{
    // The upper bound is exclusive: with a count of 3 the index is 0, 1 or 2.
    int index = Random::Range(0, count);
    // Without the test for more than one picture, a set of one would keep this loop drawing index
    // 0 for ever.
    while (_avoidSameIndex && count > 1 && index == _spriteIndex)
        index = Random::Range(0, count);
    // The new index is stored before the event is raised, so listeners find this component's state
    // up to date. As _spriteIndex starts at -1, the first draw always counts as a change; a
    // repeated index raises nothing.
    if (std::exchange(_spriteIndex, index) != index)
        OnSpriteChanged.Raise();
    return index;
}

int ProceduralUIImageAnimation::NextIndex(int count)
{
    // The same picture may come up twice running, and nobody is told of a swap.
    return Random::Range(0, count);
}

} // namespace Brackenloft::Core
