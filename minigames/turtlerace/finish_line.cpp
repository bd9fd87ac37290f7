/*
 * Turns a contact with the trigger into an event, after checking the tag.
 */
#include "minigames/turtlerace/finish_line.h"

#include "engine/base/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/type.h"

using namespace engine;

void FinishLine::Describe(Type<FinishLine>& type)
{
    type.Field("OnPassedFinishLine", &FinishLine::OnPassedFinishLine);
}

void FinishLine::OnTriggerEnter2D(Collider2D& other)
{
    // The collider's own object must bear the tag; a parent's is not considered.
    if (other.Owner().Tag() != "Player")
        return;
    Log::Info("passed finish line");
    OnPassedFinishLine.Raise();
}
