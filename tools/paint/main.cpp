/*
 * Passes a source and an output stem to Bake, and turns a standard exception into a message and a
 * failing exit status.
 */
#include "tools/paint/bake.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: vesk2_paint SOURCE.svg OUTPUT_STEM\n";
        return EXIT_FAILURE;
    }
    try {
        paint::Bake(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
