#pragma once

#include "engine/scene/data_node.h"

namespace engine {

/// A template's body with its parameters filled in. The file declares them with their defaults under `parameters`
/// (`required` for none), and `arguments` gives them values.
///
/// `$name` stands for a whole value of any shape, `${name}` for text inside a key or a value, and the list item
/// `...$name` for all the items of a list. Throws a `ContentError` for a name that is unknown or left without a value.
DataNode FillInParameters(const DataNode& file, const DataNode& arguments);

} // namespace engine
