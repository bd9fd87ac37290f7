/*
 * Turns the authored parameters, states and layers of a controller into tables that refer to one
 * another by index instead of by name. OnLoaded fills the parameters first, then runs a
 * LayerReader over the controller's own states and over those of each further layer. A state's
 * index is its place among the authored entries, a parameter's its place in the shared list.
 * ValueWith and HoldsWith look up those parameter indices in a span of current values, which must
 * therefore keep the controller's order.
 */
#include "engine/animation/animator_controller.h"

#include "engine/scene/type.h"

#include <sstream>

namespace engine {
namespace {

constexpr const char* kBaseLayerName = "Base";

// The text 'true' becomes 1, 'false' and 'trigger' become 0, and other text must read as a number.
AnimatorParameter ReadParameter(const DataNode& entry)
{
    const std::string& text = entry.AsText();
    const bool isOff = text == "trigger" || text == "false";
    return {entry.key, isOff ? 0 : text == "true" ? 1 : Read<float>(entry), text == "trigger"};
}

/// One value or a list of them.
std::span<const DataNode> OneOrMany(const DataNode& node)
{
    // A scalar or a map counts as one item, so a lone transition needs no list. The span points
    // into the node, which has to outlive it.
    return node.IsList() || node.IsNull() ? std::span(node.items) : std::span(&node, 1);
}

/// Reads one layer, turning the names of its states and of the parameters into indices.
class LayerReader {
public:
    LayerReader(const DataNode& states, std::span<const AnimatorParameter> parameters, float fade)
        : _states(states), _parameters(parameters), _fade(fade)
    {
    }

    AnimatorLayer ReadLayer(std::string name) const
    {
        if (_states.AsMap().empty())
            throw ContentError(_states, "a layer needs a state");
        AnimatorLayer layer{std::move(name)};
        // Every entry yields a state, in authored order, because StateIndex takes an entry's
        // position as the index into this vector.
        for (const DataNode& entry : _states.items)
            layer.states.push_back(ReadState(entry));
        return layer;
    }

private:
    AnimatorState ReadState(const DataNode& node) const
    {
        // The controller's fade is the default, which the state's own fade entry replaces.
        AnimatorState state{.name = node.key, .fade = _fade};
        if (node.IsMap()) {
            for (const DataNode& entry : node.items)
                ReportMistakes(entry, [&] { ReadStateEntry(state, entry); });
        } else {
            // Anything but a map is short for the clip entry alone.
            ReportMistakes(node, [&] { ReadClips(state, node); });
        }
        return state;
    }

    void ReadStateEntry(AnimatorState& state, const DataNode& entry) const
    {
        if (entry.key == "clip")
            ReadClips(state, entry);
        else if (entry.key == "speed")
            state.speed = ReadAmount(entry);
        else if (entry.key == "offset")
            state.offset = ReadAmount(entry);
        else if (entry.key == "fade")
            state.fade = Read<float>(entry);
        else if (entry.key == "next")
            state.next = StateIndex(entry);
        else if (entry.key == "transitions")
            state.transitions = ReadTransitions(entry);
        else if (entry.key == "behaviours")
            state.behaviours = entry;
        else
            throw ContentError(entry, "a state takes clip, speed, offset, fade, next, transitions and behaviours");
    }

    static void ReadClips(AnimatorState& state, const DataNode& node)
    {
        for (const DataNode& clip : OneOrMany(node))
            state.clips.push_back(Read<AssetRef<AnimationClip>>(clip));
    }

    AnimatorAmount ReadAmount(const DataNode& node) const
    {
        // Text made only of digits, dots and minus signs is a fixed number; the rest is a
        // parameter's name. So 1.5 gives a fixed 1.5, while 1e3 is looked up as a parameter.
        if (node.AsText().find_first_not_of("0123456789.-") == std::string::npos)
            return {Read<float>(node)};
        return {0, ParameterIndex(node.text, node)};
    }

    std::vector<AnimatorTransition> ReadTransitions(const DataNode& node) const
    {
        std::vector<AnimatorTransition> transitions;
        for (const DataNode& item : OneOrMany(node))
            ReportMistakes(item, [&] { transitions.push_back(ReadTransition(item)); });
        return transitions;
    }

    AnimatorTransition ReadTransition(const DataNode& node) const
    {
        // The target is read ahead of the loop, which is why the loop merely lets that key pass.
        AnimatorTransition transition{StateIndex(node.Require("to"))};
        for (const DataNode& entry : node.items) {
            if (entry.key == "if")
                for (const DataNode& condition : OneOrMany(entry))
                    transition.conditions.push_back(ReadCondition(condition));
            else if (entry.key == "after")
                transition.after = Read<float>(entry);
            else if (entry.key == "fade")
                transition.fade = Read<float>(entry);
            else if (entry.key != "to")
                throw ContentError(entry, "a transition takes to, if, after and fade");
        }
        return transition;
    }

    AnimatorCondition ReadCondition(const DataNode& node) const
    {
        using enum AnimatorCondition::Test;
        static const std::map<std::string, AnimatorCondition::Test> tests{
            {"==", Equal}, {"!=", NotEqual}, {"<", Less}, {">", Greater}};

        std::istringstream words(node.AsText());
        std::string first;
        std::string second;
        words >> first >> second;
        // A single word tests for anything but 0: Walking becomes Walking != 0, which holds for a
        // bool that is on.
        if (second.empty())
            return {ParameterIndex(first, node), NotEqual, 0};
        if (first == "not")
            return {ParameterIndex(second, node), Equal, 0};
        // Words are split at white space. Speed > 0.5 gives three of them, whereas Speed>0.5 is
        // one word and was taken for a parameter's name above.
        float value = 0;
        if (!tests.contains(second) || !(words >> value))
            throw ContentError(node, fmt::format("'{}' is not a condition", node.text));
        return {ParameterIndex(first, node), tests.at(second), value};
    }

    size_t StateIndex(const DataNode& name) const
    {
        const DataNode* state = _states.Find(name.AsText());
        if (state == nullptr)
            throw ContentError(name, fmt::format("there is no state '{}'", name.text));
        // Find has to answer an element of items itself for this subtraction to give its position;
        // the third state gives 2.
        return state - _states.items.data();
    }

    size_t ParameterIndex(const std::string& name, const DataNode& where) const
    {
        for (size_t i = 0; i < _parameters.size(); ++i)
            if (_parameters[i].name == name)
                return i;
        throw ContentError(where, fmt::format("there is no parameter '{}'", name));
    }

    const DataNode& _states;
    std::span<const AnimatorParameter> _parameters;
    float _fade;
};

} // namespace

void AnimatorController::Describe(Type<AnimatorController>& type)
{
    type.Field("parameters", &AnimatorController::_authoredParameters)
        .Field("states", &AnimatorController::_authoredStates)
        .Field("layers", &AnimatorController::_authoredLayers)
        .Field("fade", &AnimatorController::_fade);
}

void AnimatorController::OnLoaded()
{
    // Must be complete before any LayerReader is made, since the readers keep a span over this
    // vector and adding to it could move its elements.
    for (const DataNode& entry : _authoredParameters.AsMap())
        _parameters.push_back(ReadParameter(entry));
    if (_authoredStates.IsNull())
        throw std::runtime_error("a controller needs states");
    // Comes first, so that the authored layers override it.
    _layers.push_back(LayerReader(_authoredStates, _parameters, _fade).ReadLayer(kBaseLayerName));
    for (const DataNode& layer : _authoredLayers.AsMap()) {
        const LayerReader reader(layer.Require("states"), _parameters, _fade);
        _layers.push_back(reader.ReadLayer(layer.key));
    }
}

float AnimatorAmount::ValueWith(std::span<const AnimatorParameter> parameters) const
{
    return parameter ? parameters[*parameter].value : fixed;
}

bool AnimatorCondition::HoldsWith(std::span<const AnimatorParameter> parameters) const
{
    const float actual = parameters[parameter].value;
    if (test == Test::Less || test == Test::Greater)
        return test == Test::Less ? actual < value : actual > value;
    // Equal holds when the values match exactly and NotEqual when they differ: 1 tested as != 0
    // gives false == false, which is true.
    return (actual == value) == (test == Test::Equal);
}

} // namespace engine
