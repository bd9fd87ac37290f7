/*
 * Turns authored data into cutscene steps. ReadValue has ReadAction find the kind of step by its
 * naming key and check the other keys, and the reader of that kind then looks up what the step
 * refers to. What comes back is an action that runs only when the cutscene reaches the step. It
 * returns the seconds that the step lasts, which the cutscene waits unless the step has its own
 * `wait`.
 */
#include "engine/story/cutscene_step.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/camera/camera_brain.h"
#include "engine/story/cutscene.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

using Action = std::function<float(Cutscene&)>;

/// A kind of step. Its first key names it.
struct StepKind {
    // The others are the rest of what such a step may hold. `wait` goes with every kind and is not
    // listed.
    std::vector<std::string_view> keys;
    Action (*read)(const DataNode& step, const ReadContext& context);
};

// Only a missing key gives the fallback; an entry that is there is always read.
template <class T>
T ReadOr(const DataNode& step, std::string_view key, const ReadContext& context, T fallback)
{
    const DataNode* entry = step.Find(key);
    return entry != nullptr ? Read<T>(*entry, context) : fallback;
}

Action ReadMove(const DataNode& step, const ReadContext& context)
{
    const auto object = Read<Ref<SceneObject>>(step.Require("move"), context);
    const float seconds = ReadOr(step, "seconds", context, 1.0F);
    const Ease ease = ReadOr(step, "ease", context, Ease::InOutSine);
    const DataNode& to = step.Require("to");
    // A list is a place in the object's local space, fixed when the step is read.
    if (to.IsList()) {
        Vec3 place = object->LocalPosition();
        ReadValue(place, to, context);
        return [=](Cutscene& /*cutscene*/) {
            Tweens::LocalMove(*object, place, seconds).SetEase(ease);
            return seconds;
        };
    }
    // Anything else is an object to go to. Its position is asked for when the step starts, so a
    // goal that has moved by then is still met.
    return [=, goal = Read<Ref<SceneObject>>(to, context)](Cutscene& /*cutscene*/) {
        Tweens::Move(*object, goal->Position(), seconds).SetEase(ease);
        return seconds;
    };
}

// The first layer that is in the named state decides. With none in it the length is 0, and the
// next step follows at once unless `wait` says otherwise.
float LengthOfRunningState(const Animator& animator, const std::string& name)
{
    for (int layer = 0; layer < animator.LayerCount(); ++layer)
        if (const AnimatorStateInfo state = animator.CurrentState(layer); state.IsName(name))
            return state.length;
    return 0;
}

Action ReadAnimate(const DataNode& step, const ReadContext& context)
{
    if (const DataNode* state = step.Find("state")) {
        return [animator = Read<Ref<Animator>>(step.Require("animate"), context),
                name = state->AsText()](Cutscene& /*cutscene*/) {
            // Must come before the length is asked for, which is looked up among the states now
            // running.
            animator->Play(name);
            return LengthOfRunningState(*animator, name);
        };
    }
    const auto animation = Read<Ref<Animation>>(step.Require("animate"), context);
    return [animation, clip = ReadOr<AssetRef<AnimationClip>>(step, "clip", context, nullptr)](Cutscene& /*cutscene*/) {
        animation->PlayClip(clip ? clip : animation->Clip());
        return animation->Length();
    };
}

Action ReadCamera(const DataNode& step, const ReadContext& context)
{
    const auto camera = Read<Ref<VirtualCameraBase>>(step.Require("camera"), context);
    return [camera, seconds = ReadOr(step, "seconds", context, 1.0F)](Cutscene& cutscene) {
        // Set before the camera is enabled, so that the change of view it causes can take this
        // step's seconds.
        if (const Ref<CameraBrain> brain = camera->Brain())
            brain->SetDefaultBlend({BlendStyle::EaseInOut, seconds});
        cutscene.BorrowCamera(*camera);
        return seconds;
    };
}

Action ReadSound(const DataNode& step, const ReadContext& context)
{
    return [sound = Read<SoundEventRef>(step.Require("sound"), context)](Cutscene& /*cutscene*/) {
        Audio::Get().PlayOneShot(sound.id);
        // The length of the sound is not waited for; a step that should last as long needs a
        // `wait`.
        return 0.0F;
    };
}

Action ReadCall(const DataNode& step, const ReadContext& context)
{
    // The step itself is read as the binding, so `wait`, which belongs to the step and not to the
    // call, is first taken out of a copy.
    DataNode binding = step;
    std::erase_if(binding.items, [](const DataNode& entry) { return entry.key == "wait"; });
    return [calls = ReadBindings(binding, context, std::nullopt)](Cutscene& /*cutscene*/) {
        for (const Binding& call : calls)
            call();
        return 0.0F;
    };
}

Action ReadAction(const DataNode& step, const ReadContext& context)
{
    static const StepKind kinds[] = {
        {{"move", "to", "seconds", "ease"}, ReadMove},
        {{"animate", "state", "clip"}, ReadAnimate},
        {{"camera", "seconds"}, ReadCamera},
        {{"sound"}, ReadSound},
        {{"call", "target", "asset", "with"}, ReadCall},
    };
    // With the naming keys of two kinds in one step, the earlier in the table wins, and the other
    // key then fails the check below unless the winner lists it too.
    const auto isNamed = [&step](const StepKind& kind) { return step.Find(kind.keys.front()) != nullptr; };
    const StepKind* kind = std::find_if(std::begin(kinds), std::end(kinds), isNamed);
    const bool isPlainWait = kind == std::end(kinds);
    // A step with `sound` and `seconds` throws at `seconds`, which only other kinds accept. A step
    // of no known kind may hold nothing but `wait`.
    for (const DataNode& entry : step.AsMap())
        if (entry.key != "wait" && (isPlainWait || std::count(kind->keys.begin(), kind->keys.end(), entry.key) == 0))
            throw ContentError(entry, "this is not a key of this step");
    // The cutscene takes an empty action as one of 0 seconds, so only `wait` counts.
    return isPlainWait ? nullptr : kind->read(step, context);
}

} // namespace

void ReadValue(CutsceneStep& step, const DataNode& node, const ReadContext& context)
{
    ReportMistakes(node, [&] {
        step.begin = ReadAction(node, context);
        // Left empty when missing, not 0, since a wait of 0 means to go on at once and an empty
        // one means to wait for the action's own length.
        step.wait = ReadOr<std::optional<float>>(node, "wait", context, std::nullopt);
    });
}

} // namespace engine
