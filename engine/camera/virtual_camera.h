#pragma once

#include "engine/camera/camera_state.h"
#include "engine/scene/scene_object.h"

#include <optional>

namespace engine {

class CameraBrain;

/// `None` leaves the projection as the brain's camera was authored.
enum class LensMode { None, Orthographic, Perspective };

struct LensSettings {
    static void Describe(Type<LensSettings>& type);

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    LensMode modeOverride = LensMode::None;
};

/// A point of view that the brain can give the real camera. Its object stands where it last looked from.
/// Only the live one works out its view, so the others cost nothing.
class VirtualCameraBase : public Component {
public:
    static void Describe(Type<VirtualCameraBase>& type);

    /// The enabled one of highest priority, and of those the one enabled last.
    static Ref<VirtualCameraBase> Foremost();

    /// The brain that shows it, or would if it were live.
    Ref<CameraBrain> Brain() const;

    Ref<SceneObject> Follow() const { return _follow; }
    void SetFollow(Ref<SceneObject> target) { _follow = target; }

    LensSettings& Lens() { return _lens; }
    const LensSettings& Lens() const { return _lens; }
    bool IsOrthographic() const;
    /// That of the brain's camera as it is now; without a brain, the screen's.
    float Aspect() const;

    /// Puts it somewhere in the world at once. Whatever moves it carries on from there.
    void ForceCameraPosition(Vec3 position, Quat rotation);

    /// Works out its view and moves its object there. Without `seconds` it has only just gone live, and nothing lags.
    CameraState UpdateState(std::optional<float> seconds);

    /// The brain has begun to show it. Carries this camera and the one before it, if that is still there.
    Event<VirtualCameraBase&, Ref<VirtualCameraBase>> onCameraLive;

protected:
    void OnEnabled() override;

    virtual void RunBodyStage(CameraState& state, std::optional<float> seconds) = 0;
    virtual void RunAimStage(CameraState& /*state*/) {}

private:
    int _priority = 10;
    Ref<SceneObject> _follow;
    LensSettings _lens;
};

/// The plain kind. It stays where it is put, unless a `CameraBody` beside it moves it after what it follows.
class VirtualCamera : public VirtualCameraBase {
protected:
    void RunBodyStage(CameraState& state, std::optional<float> seconds) override;
};

} // namespace engine
