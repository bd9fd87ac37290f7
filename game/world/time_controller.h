#pragma once

#include "engine/scene/shared_variable.h"
#include "game/world/time_controlled.h"

/// Plays and records the scene's time-controlled objects. The left arrow steps back through the recording, the space
/// bar holds it, and space with the right arrow steps forward. A full recording drops its oldest records.
class TimeController : public engine::Component {
public:
    static void Describe(engine::Type<TimeController>& type);

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    static constexpr int kUsualRecordMax = 100000;

    struct Record {
        engine::Vec2 pos{0};
        engine::Vec2 vel{0};
        float animationTime = 0;
    };

    Record& RecordOf(size_t object, int number);
    void StepTo(int number);
    void RecordFrame();
    void PlayFrame();

    std::vector<engine::Ref<TimeControlled>> _timeObjects;
    /// A ring for each object, in which record number 0 lies at `_oldestRecord`.
    std::vector<std::vector<Record>> _recordedData;
    int _oldestRecord = 0;
    int _recordMax = kUsualRecordMax;
    int _recordCount = 0;
    int _recordIndex = 0;
    bool _wasSteppingBack = false;
};

/// Shows the scene's time-controlled objects at one shared time, which the left and right arrows move.
class TimeControllerNoRecording : public engine::Component {
public:
    static void Describe(engine::Type<TimeControllerNoRecording>& type);

    float GameTime() const { return _gameTime->Value(); }
    /// The objects follow only when an arrow is next held.
    void RewindTime(float seconds);

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void MoveTo(float time);
    void UpdateAnimations() const;

    std::vector<engine::Ref<TimeControlled>> _timeObjects;
    engine::AssetRef<engine::FloatVariable> _gameTime;
    bool _debugOverrideInitialTime = false;
    float _debugInitialTime = 0;
};
