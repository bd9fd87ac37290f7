// Writes the header that gives each event, bus, snapshot and bank of the sound project a named constant.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <yaml-cpp/yaml.h>

namespace {

using Names = std::vector<std::string>;

// Keeps the order in which the map yields its entries.
Names KeysOf(const YAML::Node& map)
{
    Names names;
    for (const auto& entry : map)
        names.push_back(entry.first.as<std::string>());
    return names;
}

// Joins the events of all groups into one list without their group names. An event name must
// therefore be unique across groups, or the header would define the same constant twice.
Names EventNames(const YAML::Node& groups)
{
    Names names;
    for (const YAML::Node& group : groups)
        for (const std::string& name : KeysOf(group["events"]))
            names.push_back(name);
    return names;
}

/// The constants call the engine's own derivation, so the tables cannot disagree with the loaded project.
void WriteTable(std::ostream& header, const std::string& kind, const Names& names)
{
    // The kind names both the namespace and the function: "Bus" gives SoundBusIds and
    // SoundId::OfBus. Each name is pasted in as it is, so it must be a valid C++ identifier.
    header << "\nnamespace Sound" << kind << "Ids {\n";
    for (const std::string& name : names)
        header << "inline constexpr engine::SoundId " << name << " = engine::SoundId::Of" << kind << "(\"" << name
               << "\");\n";
    header << "} // namespace Sound" << kind << "Ids\n";
}

std::string MakeHeader(const YAML::Node& project)
{
    std::ostringstream header;
    header << "// Generated from the sound project; edit that instead.\n"
              "#pragma once\n\n"
              "#include \"engine/audio/sound_id.h\"\n";
    WriteTable(header, "Event", EventNames(project["groups"]));
    WriteTable(header, "Bus", KeysOf(project["buses"]));
    WriteTable(header, "Snapshot", KeysOf(project["snapshots"]));
    WriteTable(header, "Bank", KeysOf(project["banks"]));
    return header.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream output(file);
    // The flush forces buffered text out, so that a full disk is noticed here and not lost in the
    // destructor. A file that failed to open fails this test as well.
    if (!(output << text).flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: vesk2_sound_ids PROJECT.yaml OUTPUT.h\n";
        return EXIT_FAILURE;
    }
    try {
        // The whole header is built before the file is opened, so a project that cannot be read
        // leaves an existing header untouched.
        WriteFile(std::filesystem::absolute(argv[2]), MakeHeader(YAML::LoadFile(argv[1])));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
