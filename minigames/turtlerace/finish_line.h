#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

/// A 2D trigger that tells of every time the object tagged "Player" comes in.
class FinishLine : public engine::Component, public engine::ITriggerListener2D {
public:
    static void Describe(engine::Type<FinishLine>& type);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Event<> OnPassedFinishLine;
};
