// The sound file decoder on arbitrary bytes: it never crashes, every read stays inside what it
// asked for, and a seek back to the start reads the same first samples again.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/SoundFileStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/jorvel-soundfile-fuzz-" + std::to_string(getpid());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    std::string error;
    auto stream = jorvel::SoundFileStream::Open(path, error);
    if (!stream) return 0;
    if (stream->channels() < 1 || stream->channels() > 2) std::abort();
    constexpr std::int64_t Piece = 512;
    std::vector<std::int16_t> first(static_cast<std::size_t>(Piece * stream->channels()));
    const std::int64_t read = stream->Read(first.data(), Piece);
    if (read < 0 || read > Piece) std::abort();
    const auto rest = stream->ReadAll();
    if (rest.size() % static_cast<std::size_t>(stream->channels()) != 0) std::abort();
    if (read > 0 && stream->Seek(0)) {
        std::vector<std::int16_t> again(first.size());
        if (stream->Read(again.data(), read) != read) std::abort();
        if (!std::equal(again.begin(), again.begin() + read * stream->channels(), first.begin())) std::abort();
    }
    return 0;
}
