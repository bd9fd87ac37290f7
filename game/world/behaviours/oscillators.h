#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

/// The base of components that swing their object about its resting pose for as long as they are enabled.
/// A swing that is under way when one is disabled is finished.
class Oscillator : public engine::Component {
protected:
    /// Where the measure of each swing comes from.
    struct Range {
        engine::Vec2 minMax{0};
        /// Takes the two ends in turn, the upper first, instead of a random value between them.
        bool usesLimits = false;
    };

    struct Swing {
        float seconds = 0;
        float amount = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override { StopAllRoutines(); }

    virtual engine::Routine Oscillate() = 0;
    Swing NextSwing(Range seconds, Range amount);

    engine::Tween _tween;

private:
    bool doMin = false;
};

/// Rocks its object about the rotation that it was created with.
class RotateZBetweenMinMax : public Oscillator {
public:
    enum class RotAxis { X, Y, Z };

    static void Describe(engine::Type<RotateZBetweenMinMax>& type);

    /// The range of one swing's seconds.
    engine::Vec2 DeltaTimeMinMax() const { return _minMaxDurationToRotateBetweenMinMaxRotation; }
    void SetDeltaTimeMinMax(engine::Vec2 range) { _minMaxDurationToRotateBetweenMinMaxRotation = range; }

    engine::Event<> OnRotationStarted;
    engine::Event<> OnRotationFinished;

protected:
    void OnCreated() override { _startRot = Owner().LocalEulerAngles(); }

private:
    engine::Routine Oscillate() override;

    engine::Vec2 _minMaxLocalRotation{-10, 10};
    bool _useLimitsMinMaxDuration = false;
    bool _useLimitsMinMaxRotation = false;
    engine::Vec2 _minMaxDurationToRotateBetweenMinMaxRotation{0.7F, 1.5F};
    engine::Vec2 _minMaxDurationBetweenRotations{0};
    engine::Ease _ease = engine::Ease::InOutSine;
    RotAxis _axis = RotAxis::Z;
    engine::Vec3 _startRot{0};
};

/// Slides its object to and fro about the place where it was when last enabled.
class PosXBetweenMinMax : public Oscillator {
public:
    enum class PosAxis { X, Y, Z };

    static void Describe(engine::Type<PosXBetweenMinMax>& type);

private:
    engine::Routine Oscillate() override;

    engine::Vec2 _minMaxLocalXOffset{0};
    bool _useLimitsMinMaxDuration = false;
    bool _useLimitsMinMaxPos = false;
    engine::Vec2 _minMaxDurationToMoveBetweenMinMaxRotation{0};
    engine::Ease _ease = engine::Ease::Linear;
    float _delay = 0;
    PosAxis _axis = PosAxis::X;
    engine::Vec3 _startPos{0};
};

/// A hand fan: it waves about x while it turns now this way, now that, about y.
class StillLife_Fan : public engine::Component {
public:
    static void Describe(engine::Type<StillLife_Fan>& type);

protected:
    void OnCreated() override { _startRot = SignedAngles(); }
    void OnEnabled() override;
    void OnUpdate() override { Owner().SetLocalEulerAngles({_xRot, _yRot, 0}); }
    void OnDisabled() override;

private:
    engine::Vec2 SignedAngles() const;
    engine::Routine Wave();
    engine::Routine Turn();

    engine::Vec2 _minMaxLocalYRotation{0};
    engine::Vec2 _minMaxDurationToRotateBetweenMinMaxRotation{0};
    engine::Ease _ease = engine::Ease::InOutSine;
    engine::Vec2 _minMaxWaveDuration{0};
    engine::Vec2 _minMaxWaveRotation{0};
    bool doMin = false;
    engine::Vec2 _startRot{0};
    float _yRot = 0;
    float _xRot = 0;
};
