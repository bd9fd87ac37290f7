/*
 * Resolves authored names and component types to objects by a search that widens outward from the
 * referring object. Each scope is searched breadth first, one generation at a time, and a
 * generation with two matches is an error. `Query` carries the test together with what an error
 * message needs, so names and components share the same search.
 */
#include "engine/scene/object_finder.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

using Objects = std::vector<SceneObject*>;

struct Query {
    const DataNode& where;
    std::string wanted;
    std::function<bool(const SceneObject&)> matches;
};

void AppendExcept(Objects& objects, std::span<const std::unique_ptr<SceneObject>> family, const SceneObject* searched)
{
    // Objects already told to be destroyed are passed over with their whole branch.
    for (const auto& member : family)
        if (member.get() != searched && !member->IsDoomed())
            objects.push_back(member.get());
}

SceneObject* FindOnlyMatch(const Objects& objects, const Query& query)
{
    SceneObject* match = nullptr;
    for (SceneObject* object : objects) {
        if (!query.matches(*object))
            continue;
        // The loop goes on after the first match just to notice a second one in the same
        // generation.
        if (match != nullptr)
            throw ContentError(query.where,
                               fmt::format("{} could be {} or {}", query.wanted, match->Path(), object->Path()));
        match = object;
    }
    return match;
}

/// Goes down from `generation` one generation at a time, passing over the branch that was `searched` already.
SceneObject* FindShallowest(Objects generation, const SceneObject* searched, const Query& query)
{
    // `swap` makes the children the current generation and keeps the old buffer for reuse.
    for (Objects next; !generation.empty(); generation.swap(next)) {
        if (SceneObject* match = FindOnlyMatch(generation, query))
            return match;
        next.clear();
        for (const SceneObject* object : generation)
            AppendExcept(next, object->Children(), searched);
    }
    return nullptr;
}

SceneObject& Require(SceneObject* object, const Query& query)
{
    if (object == nullptr)
        throw ContentError(query.where, fmt::format("cannot find {}", query.wanted));
    return *object;
}

SceneObject& FindNearest(SceneObject& from, const Query& query)
{
    const SceneObject* searched = nullptr;
    // Each round starts at the scope itself and skips the branch just left. With `Camp` holding
    // `Tent` and `Fire`, a search from `Tent` for `Fire` tries `Tent` and its descendants, then
    // `Camp`, then `Fire`, without entering `Tent` again.
    for (SceneObject* scope = &from; scope != nullptr; searched = scope, scope = scope->Parent().Get())
        if (SceneObject* match = FindShallowest({scope}, searched, query))
            return *match;
    // The remaining roots form one generation, so equally deep matches under two of them count as
    // ambiguous.
    Objects roots;
    AppendExcept(roots, World::Get().Roots(), searched);
    return Require(FindShallowest(std::move(roots), nullptr, query), query);
}

SceneObject& FindBelow(const SceneObject& ancestor, const Query& query)
{
    Objects children;
    // Starts with the children, so the ancestor never matches itself and `Gate/Gate` needs two
    // objects.
    AppendExcept(children, ancestor.Children(), nullptr);
    return Require(FindShallowest(std::move(children), nullptr, query), query);
}

SceneObject& Self(const DataNode& where, const ReadContext& context)
{
    if (!context.self)
        throw ContentError(where, "an asset cannot refer to objects");
    return *context.self;
}

} // namespace

SceneObject& FindNamedObject(const DataNode& node, const ReadContext& context)
{
    const std::string_view path = node.AsText();
    SceneObject* object = &Self(node, context);
    // For `Dunes/Gate`, 10 characters long, `start` is 0, then 6, then 11, which ends the loop.
    // The `<=` gives an empty path, or the end of one with a trailing slash, a round with an empty
    // name.
    for (size_t start = 0; start <= path.size();) {
        // Without a further slash `find` gives `npos`, and `substr` cuts the huge length down to
        // the rest of the path.
        const std::string_view name = path.substr(start, path.find('/', start) - start);
        const Query query{node, fmt::format("the object '{}'", name),
                          [name](const SceneObject& candidate) { return candidate.Name() == name; }};
        if (name == "..")
            object = &Require(object->Parent().Get(), query);
        else if (name != ".")
            object = start == 0 ? &FindNearest(*object, query) : &FindBelow(*object, query);
        start += name.size() + 1;
    }
    return *object;
}

Component& FindNearestComponent(const TypeInfo& type, const DataNode& where, const ReadContext& context)
{
    const Query query{where, "the " + type.name,
                      [&type](const SceneObject& candidate) { return FindComponentOn(candidate, type) != nullptr; }};
    // The query has matched, so the second lookup cannot give null. Two such components on one
    // object are no ambiguity: the first is taken.
    return *FindComponentOn(FindNearest(Self(where, context), query), type);
}

Component* FindComponentOn(const SceneObject& object, const TypeInfo& type)
{
    for (const auto& component : object.Components())
        if (type.isInstance(*component))
            return component.get();
    return nullptr;
}

} // namespace engine
