#pragma once

#include "engine/physics/trigger_listener.h"

namespace Vesk2 {

/// For a trigger that does not care what touches it, nor whether in 2D or 3D.
class AnyContactListener : public engine::ITriggerListener2D, public engine::ITriggerListener3D {
protected:
    ~AnyContactListener() = default;

private:
    virtual void OnAnyEnter() = 0;
    virtual void OnAnyExit() = 0;

    void OnTriggerEnter2D(engine::Collider2D& /*other*/) final { OnAnyEnter(); }
    void OnTriggerExit2D(engine::Collider2D& /*other*/) final { OnAnyExit(); }
    void OnTriggerEnter(engine::Collider& /*other*/) final { OnAnyEnter(); }
    void OnTriggerExit(engine::Collider& /*other*/) final { OnAnyExit(); }
};

} // namespace Vesk2
