/*
 * Animates the two braces that cover the canvas. The intro shakes each one, then moves it up and
 * outwards while it turns, grows and fades. The outro brings both back to their resting pose, the
 * bottom one first so that the top one lands last. Each routine ends with the top brace's
 * sequence, and whoever awaits it is held for that long.
 */
#include "minigames/stitching/fix_holes_decor.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sound_ids.h"

using namespace engine;

namespace {

constexpr Vec3 kShakeStrength{0, 0, 5};
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
constexpr Vec2 kLiftedPlace{8.73F, 5.85F};
constexpr float kLiftedDegrees = -20;
constexpr float kLiftedScale = 2;
constexpr float kLayDownSeconds = 1;
constexpr float kLingerSeconds = 0.3F;

// The targets are the absolute resting pose, so the brace ends up right from whatever state the
// killed tweens left it in. The four tweens are joined and run together for one second.
TweenSequence LayDown(SceneObject& cross, Ease scaleEase)
{
    // It may still be on its way out.
    Tweens::KillAll(cross);
    return TweenSequence(cross)
        .Append(Tweens::LocalMove(cross, Vec3(0), kLayDownSeconds).SetEase(Ease::OutSine))
        .Join(Tweens::LocalRotate(cross, Vec3(0), kLayDownSeconds).SetEase(Ease::OutSine))
        .Join(Tweens::Scale(cross, Vec3(1), kLayDownSeconds).SetEase(scaleEase))
        .Join(Tweens::Fade(*cross.GetComponent<SpriteRenderer>(), 1, kLayDownSeconds).SetEase(Ease::OutQuint));
}

} // namespace

void FixHolesDecor::Describe(Type<FixHolesDecor>& type)
{
    type.Field("_crossTop", &FixHolesDecor::_crossTop)
        .Field("_crossBottom", &FixHolesDecor::_crossBottom)
        .Field("_delayBottomTop", &FixHolesDecor::_delayBottomTop)
        .Field("_shakeDuration", &FixHolesDecor::_shakeDuration)
        .Field("_moveOutDuration", &FixHolesDecor::_moveOutDuration);
}

Routine FixHolesDecor::PlayIntroAnimation()
{
    AudioManager::instance()->TriggerOneShotEvent(SoundEventIds::UI_Stitching_UI_Stitching_Intro);
    const Tween top = LiftOff(*_crossTop, 1);
    // The bottom brace is not awaited. With the default times the top is gone after 0.3 + 1 = 1.3
    // seconds, while the bottom starts at 1 and ends at 2.3.
    LiftOff(*_crossBottom, -1).SetDelay(_delayBottomTop);
    co_await top.Completion();
}

Routine FixHolesDecor::PlayOutroAnimation_Routine()
{
    AudioManager::instance()->TriggerOneShotEvent(SoundEventIds::UI_Stitching_UI_Stitching_Outro);
    LayDown(*_crossBottom, Ease::OutQuad);
    // The interval keeps the routine waiting a little after the brace has landed. With the default
    // delay it ends after 1 + 1 + 0.3 = 2.3 seconds.
    const Tween top = LayDown(*_crossTop, Ease::InQuad).AppendInterval(kLingerSeconds).SetDelay(_delayBottomTop);
    co_await top.Completion();
}

TweenSequence FixHolesDecor::LiftOff(SceneObject& cross, float side) const
{
    const Tween shake = Tweens::ShakeRotation(cross, _shakeDuration, kShakeStrength, kShakeVibrato, kShakeRandomness);
    const float seconds = _moveOutDuration;
    // The shake is appended alone, so the move and all that is joined to it start when it ends. A
    // side of -1 mirrors the target to x = -8.73 and the turn to +20 degrees.
    return TweenSequence(cross)
        .Append(shake.SetEase(Ease::OutQuad))
        .Append(Tweens::LocalMove(cross, {kLiftedPlace.x * side, kLiftedPlace.y, 0}, seconds).SetEase(Ease::InSine))
        .Join(Tweens::LocalRotate(cross, {0, 0, kLiftedDegrees * side}, seconds).SetEase(Ease::InSine))
        .Join(Tweens::Scale(cross, Vec3(kLiftedScale), seconds).SetEase(Ease::OutQuad))
        .Join(Tweens::Fade(*cross.GetComponent<SpriteRenderer>(), 0, seconds).SetEase(Ease::InQuint));
}
