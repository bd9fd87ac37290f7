/*
 * Runs a controller's layers as separate state machines and shows their clips in one pose. In a
 * frame, each layer follows its transitions, moves its time, tells its behaviours and makes its
 * clips' calls; then Show mixes the layers' current clips and applies any fade. The layers share
 * the parameters, the pose and the fade. Switch only marks a new state, which is entered when
 * AdvanceLayer next gets to it.
 */
#include "engine/animation/animator.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"

namespace engine {

void Animator::Describe(Type<Animator>& type)
{
    type.Property("controller", &Animator::Controller, &Animator::SetController)
        .Field("speed", &Animator::_speed)
        .Operation("Play", &Animator::Play)
        .Operation("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetFloat(const std::string& name, float value)
{
    if (const auto index = FindParameter(name))
        _parameters[*index].value = value;
}

float Animator::GetFloat(const std::string& name) const
{
    const auto index = FindParameter(name);
    return index ? _parameters[*index].value : 0;
}

void Animator::Play(const std::string& stateName)
{
    bool isKnown = false;
    for (Playhead& head : _playheads) {
        for (size_t state = 0; state < head.layer->states.size(); ++state) {
            if (head.layer->states[state].name != stateName)
                continue;
            isKnown = true;
            // A state that does not loop and is past its length counts as over, so asking for it
            // again starts it afresh.
            const bool isUnderWay = head.State().IsLooping() || head.time <= head.State().Length();
            if (!isUnderWay || (state != head.state && state != head.State().next))
                Switch(head, state);
        }
    }
    if (!isKnown)
        Log::Warning("{}: there is no state '{}'", Path(), stateName);
}

AnimatorStateInfo Animator::CurrentState(int layerIndex) const
{
    const Playhead& head = _playheads.at(layerIndex);
    const AnimatorState& state = head.State();
    const float speed = std::abs(_speed * state.speed.ValueWith(_parameters));
    // A state of 3 seconds at speeds 1.5 and 2 is reported as 1 second long; at speed 0 its
    // unscaled length is given. The progress is not wrapped: 5 seconds into a 2-second loop gives
    // 2.5.
    return {state.name, head.layer->name, speed > 0 ? state.Length() / speed : state.Length(),
            state.Length() > 0 ? static_cast<float>(head.time) / state.Length() : 1};
}

void Animator::OnDisabled()
{
    // The explicit fade of 0 keeps Switch from taking a snapshot. announcedState stays, so the
    // behaviours hear of the old state's end in the first frame after enabling.
    for (Playhead& head : _playheads)
        Switch(head, 0, 0);
    _fadeLength = 0;
    if (_pose)
        _pose->Invalidate();
}

void Animator::SetController(AssetRef<AnimatorController> controller)
{
    if (_controller)
        throw std::logic_error("an animator keeps its controller");
    _controller = std::move(controller);
    _parameters = _controller->Parameters();
    // The playheads point into the controller's layers, so exchanging it would leave them with the
    // old one's.
    for (const AnimatorLayer& layer : _controller->Layers())
        _playheads.push_back({&layer});
}

std::optional<size_t> Animator::FindParameter(const std::string& name) const
{
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name)
            return i;
    Log::Warning("{}: there is no parameter '{}'", Path(), name);
    return std::nullopt;
}

void Animator::Advance(float seconds)
{
    if (!_pose)
        Bind();
    // A behaviour or a call may switch this animator off.
    for (int layerIndex = 0; layerIndex < LayerCount() && IsActiveAndEnabled(); ++layerIndex)
        AdvanceLayer(layerIndex, seconds * _speed);
    if (IsActiveAndEnabled())
        Show(seconds);
}

/// Waits for the first frame, so that the rest pose is what the creation steps of the parts have made it.
void Animator::Bind()
{
    _pose.emplace(Owner());
    for (Playhead& head : _playheads) {
        for (const AnimatorState& state : head.layer->states) {
            for (const AssetRef<AnimationClip>& clip : state.clips)
                _pose->Bind(clip);
            // Added before anything is read, because Notify finds the behaviours by the state's
            // index.
            Behaviours& behaviours = head.behaviours.emplace_back();
            ReportMistakes(state.behaviours, [&] { ReadValue(behaviours, state.behaviours, {Owner()}); });
        }
    }
}

void Animator::AdvanceLayer(int layerIndex, float seconds)
{
    Playhead& head = _playheads[layerIndex];
    FollowTransitions(head);

    const AnimatorState& state = head.State();
    const bool isNew = !std::exchange(head.isEntered, true);
    if (isNew)
        head.time = state.offset.ValueWith(_parameters) * state.Length();
    // Both times are taken before the behaviours run, as one of them may call Play and reset
    // head.time.
    const double from = head.time;
    const double to = head.time += seconds * state.speed.ValueWith(_parameters);

    Announce(layerIndex, isNew);
    for (const AssetRef<AnimationClip>& clip : state.clips)
        _pose->MakeCalls(clip, from, to);
}

void Animator::FollowTransitions(Playhead& head)
{
    const AnimatorState& state = head.State();
    // The first transition that can be taken wins, so their order is their priority. `next` counts
    // only if none was taken.
    for (const AnimatorTransition& transition : state.transitions)
        if (TryTransition(head, transition))
            return;
    if (state.next && head.time > state.Length())
        Switch(head, *state.next);
}

bool Animator::TryTransition(Playhead& head, const AnimatorTransition& transition)
{
    const auto holds = [this](const AnimatorCondition& condition) { return condition.HoldsWith(_parameters); };
    // An `after` of 0.8 in a 2-second state holds the transition back until 1.6 seconds. Without
    // conditions, all_of is true and time alone decides.
    const bool isTooEarly = transition.after > 0 && head.time < transition.after * head.State().Length();
    if (isTooEarly || !std::all_of(transition.conditions.begin(), transition.conditions.end(), holds))
        return false;
    // Triggers are reset once the transition is certain, so a refused one leaves them set. A layer
    // that comes later in the frame already finds them at 0.
    for (const AnimatorCondition& condition : transition.conditions)
        if (_parameters[condition.parameter].isTrigger)
            _parameters[condition.parameter].value = 0;
    Switch(head, transition.to, transition.fade);
    return true;
}

void Animator::Switch(Playhead& head, size_t state, std::optional<float> fade)
{
    // isEntered becomes true only in AdvanceLayer, after Bind, so there is a pose whenever a
    // snapshot is taken.
    const bool wasShown = head.isEntered;
    head.state = state;
    head.time = 0;
    head.isEntered = false;

    // Fading from what is on screen, rather than from the old state, also serves a fade that is itself interrupted.
    if (const float seconds = fade.value_or(head.State().fade); seconds > 0 && wasShown) {
        _pose->TakeSnapshot();
        _fadeLength = seconds;
        _fadeTime = 0;
    }
}

void Animator::Announce(int layerIndex, bool isNew)
{
    Playhead& head = _playheads[layerIndex];
    const size_t state = head.state;
    const AnimatorStateInfo info = CurrentState(layerIndex);
    // head.announced still holds the old state's last figures here, and the exit is told with
    // those.
    if (isNew && head.announcedState)
        Notify(layerIndex, &StateBehaviour::OnStateExit);
    head.announcedState = state;
    head.announced = info;
    Notify(layerIndex, isNew ? &StateBehaviour::OnStateEnter : &StateBehaviour::OnStateUpdate);
}

void Animator::Notify(int layerIndex, Notice notice)
{
    const Playhead& head = _playheads[layerIndex];
    for (const AssetRef<StateBehaviour>& behaviour : head.behaviours[*head.announcedState])
        Guarded(*this, [&] { std::invoke(notice, *behaviour, *this, head.announced, layerIndex); });
}

void Animator::Show(float seconds)
{
    _pose->Clear();
    for (const Playhead& head : _playheads)
        for (const AssetRef<AnimationClip>& clip : head.State().clips)
            _pose->Mix(clip, head.time);
    if (_fadeTime < _fadeLength) {
        // Fades run on the frame's own seconds, without _speed. With a fade of 0.2 seconds, a
        // first step of 0.05 gives a share of 0.25.
        _fadeTime += seconds;
        _pose->FadeFromSnapshot(_fadeTime / _fadeLength);
    }
    _pose->Apply();
}

} // namespace engine
