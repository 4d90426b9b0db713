/*
 * Encodes float samples through libsndfile into a sibling .partial file, then renames it to the
 * target once all frames are written and the handle has closed without error. A failed write or
 * close removes the partial file and throws.
 */
#include "tools/sfxgen/WavWriter.h"

#include <sndfile.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace jorvel {

void WavWriter::Write(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    std::string partial = path + ".partial";
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(partial.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        throw std::runtime_error("cannot write " + partial + ": " + sf_strerror(nullptr));
    }
    // Without clipping, a float just past full scale would wrap round to the opposite sign on
    // conversion to 16 bits.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    auto frames = static_cast<sf_count_t>(samples.size());
    sf_count_t written = sf_writef_float(file, samples.data(), frames);
    std::string problem = written == frames ? "" : sf_strerror(file);
    if (sf_close(file) != 0 && problem.empty()) {
        problem = "closing failed";
    }
    std::error_code ignored;
    if (!problem.empty()) {
        std::filesystem::remove(partial, ignored);
        throw std::runtime_error("cannot write " + path + ": " + problem);
    }
    std::filesystem::rename(partial, path);
}

}  // namespace jorvel
