#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

#include <memory>

namespace Brackenloft::Core {

/// What the tween players share: playing a set of descriptions either way, and reporting on it.
class TweenPlayer : public engine::Component {
public:
    static void Describe(engine::Type<TweenPlayer>& type);

    /// Completes with the first tween of the description that has the longest duration, among those that build any.
    /// Either play first stops a reverse play that is still under way.
    virtual void Play();
    /// The descriptions stay exchanged until the first tween ends, and it completes with that one.
    virtual void ReversePlay();
    /// Leaves everything where it stands, and reports no completion.
    void Stop();

    /// The own object when empty.
    engine::Ref<engine::SceneObject> objectToAnimate;
    engine::Event<> onPlayStart;
    engine::Event<> onPlayComplete;
    engine::Event<> onReversePlayComplete;

protected:
    /// Hands the tweens of each description to `AddTweens`.
    virtual void BuildTweens() = 0;
    /// Exchanges the start and the end of every description.
    virtual void SwapDirection() = 0;

    void OnEnabled() override;

    /// `objectToAnimate`, made active.
    engine::SceneObject& ActivateTarget();

    /// Gives one description's tweens its settings, and makes them part of this play.
    template <class Description>
    void AddTweens(const std::vector<engine::Tween>& tweens, const Description& description, int loops)
    {
        for (const engine::Tween& tween : tweens) {
            tween.SetDelay(description.delay).SetEase(description.easeType);
            if (description.loop)
                tween.SetLoops(loops, description.loopType);
            _tweenObjects.push_back({tween, description.duration});
        }
    }

    /// Authored under a name of each player's own.
    bool _playsOnEnable = false;

private:
    struct BuiltTween {
        engine::Tween tween;
        float duration = 0;
    };

    /// A play on top of a reverse play that still holds the descriptions exchanged would build from their goals.
    void StopReversePlay();

    std::vector<BuiltTween> _tweenObjects;
    /// True while the last reverse play holds the descriptions exchanged.
    std::shared_ptr<bool> _reversal;
    bool _isActivatingTarget = false;
};

} // namespace Brackenloft::Core
