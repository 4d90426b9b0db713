/*
 * Works in two phases: parse and render every sound into memory, then create the folder and write
 * the files. A faulty description or a silent result ends the run before the first write, whereas
 * a failure during writing can leave earlier files in place.
 */
#include "tools/sfxgen/SoundGenerator.h"

#include "tools/sfxgen/DescriptionError.h"
#include "tools/sfxgen/SoundDescriptionParser.h"
#include "tools/sfxgen/SoundRenderer.h"
#include "tools/sfxgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <utility>
#include <vector>

namespace jorvel {

namespace {

// Rendering normalises, so anything audible at all has reached its peak level; only true silence stays near 0.
bool IsSilent(const std::vector<float>& samples) {
    // An empty buffer counts as silent too. The lowest peak the parser accepts is 0.01, far above
    // this threshold, so a quiet sound is not mistaken for silence.
    return std::none_of(samples.begin(), samples.end(), [](float sample) { return std::abs(sample) > 1e-6f; });
}

}  // namespace

int SoundGenerator::Run(const std::string& descriptionPath, const std::string& outputDirectory, std::ostream& errors) {
    std::vector<std::pair<std::string, std::vector<float>>> rendered;
    try {
        for (const SoundDescription& sound : SoundDescriptionParser::ParseFile(descriptionPath)) {
            std::vector<float> samples = SoundRenderer::Render(sound);
            if (IsSilent(samples)) {
                throw DescriptionError(sound.name, "/sounds/" + sound.name, "the sound renders as silence");
            }
            rendered.emplace_back(sound.name, std::move(samples));
        }
    } catch (const DescriptionError& error) {
        errors << descriptionPath << ": " << error.what() << '\n';
        return 1;
    }
    try {
        // A folder that already exists is not an error here, and missing parents are created as
        // well.
        std::filesystem::create_directories(outputDirectory);
        for (const auto& [name, samples] : rendered) {
            WavWriter::Write((std::filesystem::path(outputDirectory) / (name + ".wav")).string(), samples,
                             SoundRenderer::kSampleRate);
        }
    } catch (const std::exception& error) {
        errors << "sfxgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace jorvel
