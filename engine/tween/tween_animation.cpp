/*
 * Plays a tween on a field that content names as text. Reading resolves the name to a subject and
 * a field description, which Value and SetValue then use to move the field as four numbers. Play
 * must therefore come after a successful read.
 */
#include "engine/tween/tween_animation.h"

#include "engine/scene/type_registry.h"

namespace engine {

void TweenAnimation::Describe(Type<TweenAnimation>& type)
{
    // One text fills both `_subject` and `_field`, so it needs a reader of its own.
    type.CustomField("property", std::mem_fn(&TweenAnimation::ReadProperty))
        .Field("endValue", &TweenAnimation::_endValue)
        .Field("isRelative", &TweenAnimation::_isRelative)
        .Field("isFrom", &TweenAnimation::_isFrom)
        .Field("duration", &TweenAnimation::_duration)
        .Field("delay", &TweenAnimation::_delay)
        .Field("ease", &TweenAnimation::_ease)
        .Field("loops", &TweenAnimation::_loops)
        .Field("loopType", &TweenAnimation::_loopType)
        .Field("playOnEnable", &TweenAnimation::_playOnEnable)
        .Field("onComplete", &TweenAnimation::_onComplete)
        .Operation("Play", &TweenAnimation::Play)
        .Operation("Restart", &TweenAnimation::Restart)
        .Operation("Kill", &TweenAnimation::Kill);
}

void TweenAnimation::Play()
{
    Kill();
    Vec4 from = Value();
    Vec4 to = _isRelative ? from + _endValue : _endValue;
    // Only the first play records this, before SetValue below can alter the field.
    _restValue = _restValue.value_or(from);
    if (_isFrom) {
        std::swap(from, to);
        // Shows the starting value at once; otherwise the old one would stay visible through the
        // delay.
        SetValue(from);
    }
    _tween = Tweens::Value(*this, from, to, _duration, [this](Vec4 value) { SetValue(value); })
                 .SetDelay(_delay)
                 .SetEase(_ease)
                 .SetLoops(_loops, _loopType)
                 .OnComplete(*this, [this] { _onComplete.Raise(); });
}

void TweenAnimation::Restart()
{
    // Keeps relative tweens from drifting: from 0 with an end value of 5, each restart ends at 5,
    // while repeated plays reach 5, then 10.
    if (_restValue)
        SetValue(*_restValue);
    Play();
}

void TweenAnimation::OnEnabled()
{
    if (_playOnEnable)
        Restart();
}

void TweenAnimation::ReadProperty(const DataNode& node, const ReadContext& /*context*/)
{
    // 'X.y' means field 'y' of the component type 'X'. Without a dot the whole text is a field of
    // the scene object.
    const size_t dot = node.AsText().find('.');
    const bool isObjectsOwn = dot == std::string::npos;
    const TypeInfo& type =
        isObjectsOwn ? TypeOf<SceneObject>() : TypeRegistry::Get().Require(node.text.substr(0, dot), node);
    const FieldInfo* field = type.FindField(isObjectsOwn ? node.text : node.text.substr(dot + 1));
    Object* subject = isObjectsOwn ? static_cast<Object*>(&Owner()) : FindComponentOn(Owner(), type);
    // Checked before either member is assigned, so a failed read leaves both as they were.
    if (field == nullptr || !field->setNumbers || subject == nullptr)
        throw ContentError(node, fmt::format("this object has no numbers called '{}'", node.text));
    _subject = subject;
    _field = field;
}

Vec4 TweenAnimation::Value() const
{
    const Object& subject = *_subject;
    return _field->getNumbers(&subject);
}

void TweenAnimation::SetValue(Vec4 value) const
{
    Object& subject = *_subject;
    _field->setNumbers(&subject, value);
    if (const Ref<Component> component = _subject.As<Component>())
        component->OnAnimated();
}

} // namespace engine
