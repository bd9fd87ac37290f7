#pragma once

#include "engine/base/random.h"

#include <string>

namespace test {

/// JSON or YAML with one to three faults. Most faults leave the syntax whole, so that they get past the parser and
/// reach the code that trusts the values.
std::string Mutate(std::string text, engine::RandomGenerator& dice);

} // namespace test
