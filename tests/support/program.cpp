#include "tests/support/program.h"

#include <fmt/format.h>

namespace test {

std::string ProgramCommand(const std::filesystem::path& program, const std::filesystem::path& home,
                           const std::string& arguments, const std::string& variables)
{
    return fmt::format("cd /; exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME='{}' "
                       "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null {} '{}' {} 2>&1",
                       home.string(), variables, program.string(), arguments);
}

} // namespace test
