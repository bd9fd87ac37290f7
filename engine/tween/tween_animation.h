#pragma once

#include "engine/scene/type_info.h"
#include "engine/tween/tweens.h"

namespace engine {

/// An authored tween of one field of its object, or of a component on it, that can be played again and again.
class TweenAnimation : public Component {
public:
    static void Describe(Type<TweenAnimation>& type);

    /// Plays from where the value is now, in place of any play that is running.
    void Play();
    /// Puts the value back to where the first play found it, and plays.
    void Restart();
    void Kill() { _tween.Kill(); }

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    void SetEndValue(Vec3 value) { _endValue = Vec4(value, _endValue.w); }
    int Loops() const { return _loops; }

protected:
    void OnEnabled() override;

private:
    void ReadProperty(const DataNode& node, const ReadContext& context);
    Vec4 Value() const;
    void SetValue(Vec4 value) const;

    Ref<Object> _subject;
    const FieldInfo* _field = nullptr;
    Vec4 _endValue{0};
    bool _isRelative = false;
    bool _isFrom = false;
    float _duration = 1;
    float _delay = 0;
    Ease _ease = Ease::Unset;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _playOnEnable = false;
    Event<> _onComplete;

    std::optional<Vec4> _restValue;
    Tween _tween;
};

} // namespace engine
