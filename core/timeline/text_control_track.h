#pragma once

#include "engine/animation/timeline.h"

/// Keeps a text in the text component of the track's object.
class TextControlBehaviour : public engine::ClipBehaviour {
public:
    static void Describe(engine::Type<TextControlBehaviour>& type);

    void ProcessFrame(const engine::ClipFrame& frame) override;

    std::string text = "Timeline Sample Text";
    /// Not supported: such a clip logs an error instead.
    bool textIsLocalizationTerm = false;
};

class TextControlAsset : public engine::ClipOf<TextControlBehaviour> {};

/// A timeline track of captions.
class TextControlTrack : public engine::TrackOf<TextControlAsset> {};
