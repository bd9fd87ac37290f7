/*
 * Gives the fields of both kinds of tween description their names in the type system. The strings
 * are separate from the member names, so renaming a member alone leaves the described name
 * unchanged.
 */
#include "core/tweening/tweener_animation_data.h"

#include "engine/scene/type.h"

using namespace engine;

namespace Brackenloft::Core {

// `nrOfLoops` matters only together with `loop`, as AddTweens sets no loops otherwise.
void TweenerAnimationData::Describe(Type<TweenerAnimationData>& type)
{
    using Data = TweenerAnimationData;
    type.Field("animationType", &Data::animationType)
        .Field("easeType", &Data::easeType)
        .Field("duration", &Data::duration)
        .Field("useDurationAsSpeed", &Data::useDurationAsSpeed)
        .Field("delay", &Data::delay)
        .Field("loop", &Data::loop)
        .Field("loopType", &Data::loopType)
        .Field("nrOfLoops", &Data::nrOfLoops)
        .Field("useFrom", &Data::useFrom)
        .Field("from", &Data::from)
        .Field("to", &Data::to);
}

// There is no loop count here, because UITweener loops such tweens without end. The anchor pairs
// are captured for an AnchorMove only, though a change of direction exchanges them for every kind.
void UITweenerAnimationData::Describe(Type<UITweenerAnimationData>& type)
{
    using Data = UITweenerAnimationData;
    type.Field("animationType", &Data::animationType)
        .Field("easeType", &Data::easeType)
        .Field("duration", &Data::duration)
        .Field("delay", &Data::delay)
        .Field("loop", &Data::loop)
        .Field("loopType", &Data::loopType)
        .Field("overrideFrom", &Data::overrideFrom)
        .Field("from", &Data::from)
        .Field("to", &Data::to)
        .Field("anchorMinFrom", &Data::anchorMinFrom)
        .Field("anchorMinTo", &Data::anchorMinTo)
        .Field("anchorMaxFrom", &Data::anchorMaxFrom)
        .Field("anchorMaxTo", &Data::anchorMaxTo);
}

} // namespace Brackenloft::Core
