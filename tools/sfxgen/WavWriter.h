#pragma once

#include <string>
#include <vector>

namespace jorvel {

// Writes 16-bit mono PCM WAV files. The file appears whole or not at all.
class WavWriter {
public:
    static void Write(const std::string& path, const std::vector<float>& samples, int sampleRate);
};

}  // namespace jorvel
