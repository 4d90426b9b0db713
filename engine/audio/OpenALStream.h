#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFileStream.h"

namespace jorvel {

// Feeds one OpenAL source from a streamed clip's file through a short queue of buffers, so a
// long clip costs a decoder and a couple of seconds of sound rather than the whole clip.
// The caller's context must be current for every call.
class OpenALStream {
public:
    static constexpr int BufferCount = 8;
    static constexpr float BufferSeconds = 0.25f;

    // None when the file cannot be opened any more (reported).
    static std::unique_ptr<OpenALStream> Open(unsigned source, const AudioClip& clip);
    ~OpenALStream();
    OpenALStream(const OpenALStream&) = delete;
    OpenALStream& operator=(const OpenALStream&) = delete;

    // Empties the queue and fills it from `frame`; the source is left stopped, ready to play.
    void Rewind(std::int64_t frame, bool looping);
    // Replaces the buffers the source has played. Returns true when the source ran dry although
    // more is to come, so the caller restarts it.
    bool Refill(bool looping);
    // Everything to the end of a one-time clip has been queued.
    bool exhausted() const { return exhausted_; }
    // Seconds into the clip of what is being heard.
    float Position() const;

private:
    struct Piece {
        std::int64_t start;
        std::int64_t frames;
    };
    OpenALStream(unsigned source, std::unique_ptr<SoundFileStream> decoder, std::int64_t clipFrames);
    // Decodes the next piece into `buffer` and queues it; false when nothing is left.
    bool QueueNext(unsigned buffer, bool looping);
    void UnqueueAll();

    unsigned source_;
    std::unique_ptr<SoundFileStream> decoder_;
    std::int64_t clipFrames_;
    std::int64_t bufferFrames_;
    std::array<unsigned, BufferCount> buffers_{};
    std::vector<unsigned> free_;
    std::deque<Piece> queued_;
    std::vector<std::int16_t> scratch_;
    std::int64_t nextFrame_ = 0;
    bool exhausted_ = false;
};

}  // namespace jorvel
