/*
 * Turns the data tree of a sound project into tables keyed by id or name, and throws a
 * ContentError at the node where a reference is unknown. ReadAll fills the tables section by
 * section, and the readers check names against what is already there, so banks and buses must be
 * read before the snapshots, parameters and events that refer to them. ResponseCurve::Evaluate
 * relies on the order of points that ReadCurve has checked.
 */
#include "engine/audio/sound_project.h"

#include "engine/base/math.h"
#include "engine/scene/read_value.h"

#include <cmath>

namespace engine {
namespace {

// Long enough that a stop does not click.
constexpr float kUsualFadeOutSeconds = 0.1F;

void Expect(bool condition, const DataNode& where, std::string_view problem)
{
    if (!condition)
        throw ContentError(where, problem);
}

ResponseCurve ReadCurve(const DataNode& node)
{
    ResponseCurve curve;
    for (const Vec2 point : Read<std::vector<Vec2>>(node))
        curve.points.emplace_back(point.x, point.y);
    // Points compare by x and then by y, so two may share an x when the second y is not lower: (1,
    // 0) and (1, 1) make a step.
    Expect(!curve.points.empty() && std::is_sorted(curve.points.begin(), curve.points.end()), node,
           "a curve needs points in ascending order");
    return curve;
}

// Good for one ReadAll, which moves the finished tables out.
class ProjectReader {
public:
    explicit ProjectReader(std::filesystem::path folder) : _folder(std::move(folder)) {}

    SoundProject ReadAll(const DataNode& root)
    {
        for (const DataNode& bank : root.Require("banks").AsMap())
            _project.banks[SoundId::OfBank(bank.key)] = {bank.key, Read<bool>(bank.Require("resident"))};
        for (const DataNode& bus : root.Require("buses").AsMap())
            ReadBus(bus);
        for (const DataNode& snapshot : root.Require("snapshots").AsMap())
            ReadSnapshot(snapshot);
        for (const DataNode& parameter : root.Require("parameters").AsMap())
            ReadParameter(parameter);
        for (const DataNode& group : root.Require("groups").AsList())
            for (const DataNode& event : group.Require("events").AsMap())
                ReadEvent(event, group);
        return std::move(_project);
    }

private:
    SoundId KnownBus(const std::string& name, const DataNode& where) const
    {
        const SoundId id = SoundId::OfBus(name);
        // The table holds just the buses read so far. For a bus's parent that means those above
        // it, for later sections all of them.
        Expect(_project.busParents.contains(id), where, fmt::format("no bus '{}' is listed above", name));
        return id;
    }

    SoundId KnownBus(const DataNode& name) const { return KnownBus(name.AsText(), name); }

    SoundId KnownBank(const DataNode& name) const
    {
        const SoundId id = SoundId::OfBank(name.AsText());
        Expect(_project.banks.contains(id), name, fmt::format("there is no bank '{}'", name.text));
        return id;
    }

    /// A parent must come first and a bus only once, which rules out circles.
    void ReadBus(const DataNode& bus)
    {
        const DataNode* parent = bus.Find("parent");
        // Looked up before the bus itself is added, so a bus cannot be its own parent. One without
        // a parent gets the empty id.
        const SoundId parentId = parent != nullptr ? KnownBus(*parent) : SoundId();
        Expect(_project.busParents.emplace(SoundId::OfBus(bus.key), parentId).second, bus, "listed twice");
    }

    SoundProject::Mix ReadMix(const DataNode& decibelsByBus) const
    {
        constexpr float kDecibelsPerDecade = 20;
        SoundProject::Mix mix;
        // Decibels become factors of amplitude: 0 gives 1, -20 gives 0.1 and 20 gives 10. A bus
        // that is not mentioned gets no entry.
        for (const DataNode& entry : decibelsByBus.AsMap())
            mix[KnownBus(entry.key, entry)] = std::pow(10.0F, Read<float>(entry) / kDecibelsPerDecade);
        return mix;
    }

    void ReadSnapshot(const DataNode& node)
    {
        _project.snapshots[SoundId::OfSnapshot(node.key)] = {Read<float>(node.Require("fade")),
                                                             ReadMix(node.Require("mix"))};
    }

    void ReadParameter(const DataNode& node)
    {
        // Labels choose between whole mixes, while a parameter without them maps a number through
        // a curve to the gain of one bus.
        if (node.Find("labels") != nullptr)
            _project.labelParameters[node.key] = ReadLabelParameter(node);
        else
            _project.valueParameters[node.key] = {Read<float>(node.Require("initial")), KnownBus(node.Require("bus")),
                                                  ReadCurve(node.Require("gain"))};
    }

    SoundProject::LabelParameter ReadLabelParameter(const DataNode& node) const
    {
        const std::vector<DataNode>& labels = node.Require("labels").AsMap();
        Expect(!labels.empty(), node, "needs at least one label");
        // The label listed first is the initial one, so reordering labels in the data changes how
        // a game starts out.
        SoundProject::LabelParameter parameter{.initial = labels.front().key};
        for (const DataNode& label : labels)
            parameter.labels[label.key] = ReadMix(label);

        // The caller stores this parameter only after the return, so the condition can name an
        // earlier parameter but not this one.
        if (const DataNode* when = node.Find("when")) {
            parameter.whenParameter = when->Require("parameter").AsText();
            parameter.whenLabel = when->Require("is").AsText();
            const auto other = _project.labelParameters.find(parameter.whenParameter);
            Expect(other != _project.labelParameters.end() && other->second.labels.contains(parameter.whenLabel), *when,
                   "no such parameter and label are listed above");
        }
        return parameter;
    }

    void ReadEvent(const DataNode& node, const DataNode& group)
    {
        SoundProject::Event event{.name = node.key, .fadeOutSeconds = kUsualFadeOutSeconds};
        // The group's settings go first, so that the event's own replace them: a fadeOut of 1 in
        // the group and 0.5 in the event gives 0.5. The key "events" holds the events themselves,
        // and ReadSetting would throw on it.
        for (const DataNode& setting : group.AsMap())
            if (setting.key != "events")
                ReadSetting(event, setting);
        for (const DataNode& setting : node.AsMap())
            ReadSetting(event, setting);
        // Checked after both passes, since each of the three may come from the group or from the
        // event.
        Expect(!event.file.empty() && !event.bank.IsEmpty() && !event.bus.IsEmpty(), node,
               "needs a score, a bank and a bus");
        // The id depends on the name alone, so the same name in two groups is refused too.
        Expect(_project.events.emplace(SoundId::OfEvent(node.key), event).second, node, "listed twice");
    }

    void ReadSetting(SoundProject::Event& event, const DataNode& setting) const
    {
        // Only builds the path. A score that was never baked goes unnoticed until its file is
        // opened.
        if (setting.key == "score")
            event.file = _folder / (setting.AsText() + ".ogg");
        else if (setting.key == "bank")
            event.bank = KnownBank(setting);
        else if (setting.key == "bus")
            event.bus = KnownBus(setting);
        else if (setting.key == "stream")
            event.streamed = Read<bool>(setting);
        else if (setting.key == "loop")
            event.loops = Read<bool>(setting);
        else if (setting.key == "pitch")
            event.semitones = Read<float>(setting);
        else if (setting.key == "fadeIn")
            event.fadeInSeconds = Read<float>(setting);
        else if (setting.key == "fadeOut")
            event.fadeOutSeconds = Read<float>(setting);
        else if (setting.key == "parameter")
            event.parameter = {setting.Require("name").AsText(), ReadCurve(setting.Require("gain")),
                               ReadCurve(setting.Require("pitch"))};
        else
            throw ContentError(setting, "an event has no such setting");
    }

    std::filesystem::path _folder;
    SoundProject _project;
};

} // namespace

// Needs at least one point, because front() of an empty list is undefined. Outside the curve the
// nearest end holds: with points (0, 0) and (10, 1), -5 gives 0, 20 gives 1, and 2.5 in between
// gives 0.25.
float ResponseCurve::Evaluate(float value) const
{
    const auto next = std::find_if(points.begin(), points.end(), [value](auto point) { return point.first > value; });
    if (next == points.begin())
        return points.front().second;
    if (next == points.end())
        return points.back().second;
    // The value is now at or past the previous point and strictly before the next, so the two
    // differ in x and InverseLerp has a width to divide by, even on a curve with a step.
    const auto previous = std::prev(next);
    return Lerp(previous->second, next->second, InverseLerp(previous->first, next->first, value));
}

SoundProject ReadSoundProject(const DataNode& root, const std::filesystem::path& bakedScoresFolder)
{
    return ProjectReader(bakedScoresFolder).ReadAll(root);
}

} // namespace engine
