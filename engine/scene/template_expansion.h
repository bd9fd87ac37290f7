#pragma once

#include "engine/scene/data_node.h"

/// Authored objects may start from a `template`, give it arguments `with`, and override whatever it says: maps merge
/// key by key, children by name, a list under `key+` is appended, and anything else is replaced. An object whose `when`
/// is false or null is left out. These functions resolve all that into plain objects.
/// They throw for a file that cannot be used, and any thread may call them.
namespace engine {

/// The `objects` of a scene file, as a map by name.
DataNode ExpandScene(const std::string& fileName);

/// One object made from the named template, with its parameters at their defaults.
DataNode ExpandTemplate(const std::string& templateName);

} // namespace engine
