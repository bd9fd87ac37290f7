#pragma once

#include <string>
#include <vector>

namespace test {

/// What has been achieved in the level that is showing, a line for each fact: the state of givers and quests, and the
/// triggers and obstacles that are in force. A save must bring all of it back.
std::vector<std::string> ReadProgress();

} // namespace test
