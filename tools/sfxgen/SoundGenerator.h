#pragma once

#include <iosfwd>
#include <string>

namespace jorvel {

// What sfxgen does: reads the description, renders every sound and writes <name>.wav into the output
// folder. Nothing is written unless the whole description is sound.
class SoundGenerator {
public:
    // Returns the process exit status; faults are explained on `errors`.
    static int Run(const std::string& descriptionPath, const std::string& outputDirectory, std::ostream& errors);
};

}  // namespace jorvel
