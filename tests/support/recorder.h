#pragma once

#include "engine/scene/type.h"

namespace test {

/// Something for a test scene to bind events to: `{call: Recorder.Note, with: started}`. Every stage knows it.
class Recorder : public engine::Component {
public:
    static void Describe(engine::Type<Recorder>& type) { type.Operation("Note", &Recorder::Note); }

    void Note(const std::string& note) { _notes.push_back(note); }
    /// The notes since they were last taken.
    std::vector<std::string> Take() { return std::exchange(_notes, {}); }

private:
    std::vector<std::string> _notes;
};

} // namespace test
