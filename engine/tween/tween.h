#pragma once

#include "engine/base/object.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>

namespace engine {

struct RunningTween;

enum class LoopType {
    Restart,
    Yoyo,
    /// Each loop carries on from where the last one ended.
    Incremental,
};

inline constexpr int kEndlessLoops = -1;

/// A tween that was started with one of the functions in tweens.h. It first moves in the next tween update, so it can
/// still be set up, and ends with its target. Every operation on one that has ended does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<RunningTween> tween) : _tween(std::move(tween)) {}

    const Tween& SetEase(Ease ease) const;
    const Tween& SetDelay(float seconds) const;
    /// How often it plays in all.
    const Tween& SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Reads the duration as a speed, in units a second.
    const Tween& SetSpeedBased(bool speedBased = true) const;

    const Tween& OnUpdate(const Object& owner, std::function<void()> callback) const;
    const Tween& OnComplete(const Object& owner, std::function<void()> callback) const;
    /// When it ends in any way; after the completion callbacks, if it completed.
    const Tween& OnKill(const Object& owner, std::function<void()> callback) const;

    /// False once it has completed or was killed.
    bool IsActive() const;
    /// Ends it where it stands, without completing.
    void Kill() const;
    /// Over once it has completed or was killed.
    Wait Completion() const;

protected:
    friend class TweenSequence;

    template <class Change>
    const Tween& Edit(Change change) const;

    std::weak_ptr<RunningTween> _tween;
};

/// Tweens played together and in turn, as one. Set a tween up before adding it: from then on the sequence drives it.
class TweenSequence : public Tween {
public:
    /// Starts an empty sequence that ends with `owner`.
    explicit TweenSequence(const Object& owner);

    /// After everything so far.
    const TweenSequence& Append(const Tween& tween) const;
    /// Together with what was appended last.
    const TweenSequence& Join(const Tween& tween) const;
    const TweenSequence& AppendInterval(float seconds) const;
};

} // namespace engine
