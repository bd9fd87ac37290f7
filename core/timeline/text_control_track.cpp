/*
 * Writes a clip's text to the `Text` component of the bound object on each processed frame.
 */
#include "core/timeline/text_control_track.h"

#include "engine/base/log.h"
#include "engine/ui/text.h"

using namespace engine;

void TextControlBehaviour::Describe(Type<TextControlBehaviour>& type)
{
    type.Field("text", &TextControlBehaviour::text)
        .Field("textIsLocalizationTerm", &TextControlBehaviour::textIsLocalizationTerm);
}

void TextControlBehaviour::ProcessFrame(const ClipFrame& frame)
{
    // Looked up anew every frame, so nothing is kept between frames; without a bound object or a
    // label the frame is skipped.
    const Ref<Text> label = frame.bound ? frame.bound->GetComponent<Text>() : nullptr;
    if (!label)
        return;
    if (textIsLocalizationTerm)
        Log::Error("[TextControlBehaviour] Localized terms are not supported in this build");
    else
        label->SetText(text);
}
