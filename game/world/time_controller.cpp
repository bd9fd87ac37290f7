/*
 * Drives the time-controlled objects found at creation in two ways. TimeController saves each
 * object's state before every played frame and restores saved states when stepping, with
 * _recordIndex marking the place in the recording. TimeControllerNoRecording saves nothing: it
 * moves one shared time and copies it to the objects. Both do nothing in a frame without a
 * keyboard.
 */
#include "game/world/time_controller.h"

#include "engine/base/time.h"
#include "engine/input/polling.h"
#include "engine/scene/world.h"

using namespace engine;

void TimeController::Describe(Type<TimeController>& type)
{
    type.Field("recordMax", &TimeController::_recordMax);
}

void TimeController::OnCreated()
{
    // At least one record is kept, because RecordOf takes a remainder by the ring's size. Rings
    // and objects share their indices, so the two lists must stay in step.
    _recordMax = std::max(_recordMax, 1);
    _timeObjects = World::Get().FindComponents<TimeControlled>();
    _recordedData.assign(_timeObjects.size(), std::vector<Record>(_recordMax));
}

void TimeController::OnUpdate()
{
    if (!Keyboard::Current())
        return;
    if (Poll::IsHeld(Key::LeftArrow)) {
        StepTo(_recordIndex - 1);
    } else if (!Poll::IsHeld(Key::Space)) {
        // Recording comes before playing, so a record holds the state from which its frame was
        // played.
        RecordFrame();
        PlayFrame();
    } else if (Poll::IsHeld(Key::RightArrow)) {
        StepTo(_recordIndex + 1);
    }
}

TimeController::Record& TimeController::RecordOf(size_t object, int number)
{
    std::vector<Record>& ring = _recordedData[object];
    return ring[(_oldestRecord + number) % ring.size()];
}

void TimeController::StepTo(int number)
{
    // Set even when the step is refused at either end. That does no harm to the recording, as
    // _recordIndex then stays where it was.
    _wasSteppingBack = true;
    if (number < 0 || number >= _recordCount)
        return;
    _recordIndex = number;
    for (size_t i = 0; i < _timeObjects.size(); ++i) {
        if (const Ref<TimeControlled> object = _timeObjects[i]) {
            const Record& record = RecordOf(i, number);
            object->Owner().SetPosition({record.pos, 0});
            object->Velocity = record.vel;
            object->animationTime = record.animationTime;
            object->UpdateAnimation();
        }
    }
}

void TimeController::RecordFrame()
{
    // Resuming cuts the recording at the place shown. After stepping back from 10 records to
    // number 6, records 0 to 5 remain and the present state is written as number 6 again.
    if (std::exchange(_wasSteppingBack, false))
        _recordCount = _recordIndex;
    // In a full ring of 3 with the oldest at 0, the oldest moves to 1 and the count drops to 2.
    // Number 2 then lies at (1 + 2) % 3 = 0, the slot just given up.
    if (_recordCount == _recordMax) {
        _oldestRecord = (_oldestRecord + 1) % _recordMax;
        --_recordCount;
    }
    for (size_t i = 0; i < _timeObjects.size(); ++i)
        if (const Ref<TimeControlled> object = _timeObjects[i])
            RecordOf(i, _recordCount) = {Vec2(object->Owner().Position()), object->Velocity, object->animationTime};
    _recordIndex = ++_recordCount;
}

void TimeController::PlayFrame()
{
    for (const Ref<TimeControlled>& object : _timeObjects) {
        if (object) {
            object->TimeUpdate();
            object->UpdateAnimation();
        }
    }
}

void TimeControllerNoRecording::Describe(Type<TimeControllerNoRecording>& type)
{
    type.Field("_gameTime", &TimeControllerNoRecording::_gameTime)
        .Field("_debugOverrideInitialTime", &TimeControllerNoRecording::_debugOverrideInitialTime)
        .Field("_debugInitialTime", &TimeControllerNoRecording::_debugInitialTime)
        .Operation("RewindTime", &TimeControllerNoRecording::RewindTime);
}

void TimeControllerNoRecording::RewindTime(float seconds)
{
    // Changes the shared time alone; the objects keep their own animationTime until MoveTo copies
    // the new value to them.
    _gameTime->SetValue(GameTime() - seconds);
    UpdateAnimations();
}

void TimeControllerNoRecording::OnCreated()
{
    _timeObjects = World::Get().FindComponents<TimeControlled>();
    _gameTime->SetValue(_debugOverrideInitialTime ? _debugInitialTime : 0);
    UpdateAnimations();
}

void TimeControllerNoRecording::OnUpdate()
{
    if (!Keyboard::Current())
        return;
    // At time 0.01 with a frame of 0.02, this stops at 0. With both arrows held, the step right
    // then starts from that result.
    if (Poll::IsHeld(Key::LeftArrow))
        MoveTo(std::max(GameTime() - Time::Delta(), 0.0F));
    if (Poll::IsHeld(Key::RightArrow))
        MoveTo(GameTime() + Time::Delta());
}

void TimeControllerNoRecording::MoveTo(float time)
{
    _gameTime->SetValue(time);
    // A looping object may wrap its copy in UpdateAnimation, but the shared time runs on
    // unwrapped.
    for (const Ref<TimeControlled>& object : _timeObjects)
        if (object)
            object->animationTime = time;
    UpdateAnimations();
}

void TimeControllerNoRecording::UpdateAnimations() const
{
    for (const Ref<TimeControlled>& object : _timeObjects)
        if (object)
            object->UpdateAnimation();
}
