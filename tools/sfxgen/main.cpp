/*
 * Checks for exactly two arguments and returns the generator's result as exit status.
 */
#include "tools/sfxgen/SoundGenerator.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: sfxgen DESCRIPTION.json OUTPUT_DIRECTORY\n";
        return 2;
    }
    return jorvel::SoundGenerator::Run(argv[1], argv[2], std::cerr);
}
