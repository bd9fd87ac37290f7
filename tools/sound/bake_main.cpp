/*
 * Bakes one score into an Ogg file: reads it, mixes it down with the sound font fixed at build
 * time, and writes the track. Failures reach main as exceptions and become a message and a failing
 * exit code.
 */
#include "tools/sound/mixdown.h"
#include "tools/sound/ogg_writer.h"
#include "tools/sound/score_reader.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

void Bake(const std::string& scoreFile, const std::string& outputStem)
{
    std::ifstream text(scoreFile);
    if (!text)
        throw std::runtime_error("cannot read the score");
    const sound::Track track = sound::MixDown(sound::ReadScore(text, scoreFile), VESK2_SOUND_FONT);
    // Made absolute because a bare name has no parent folder to create.
    const std::filesystem::path output = std::filesystem::absolute(outputStem + ".ogg");
    std::filesystem::create_directories(output.parent_path());
    sound::WriteOgg(track, output);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: vesk2_sound SCORE.score OUTPUT_STEM\n";
        return EXIT_FAILURE;
    }
    try {
        Bake(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << " (while baking " << argv[1] << ")\n";
        return EXIT_FAILURE;
    }
}
