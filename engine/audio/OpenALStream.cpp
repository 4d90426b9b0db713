/*
 * Keeps an OpenAL source supplied with decoded sound by cycling a fixed set of buffers between a
 * free list and the source's queue. Rewind empties the queue, seeks the decoder and queues fresh
 * pieces; Refill must then be called regularly to reclaim played buffers and queue new ones.
 * queued_ mirrors the source's queue in order, which lets Position turn the source's offset into a
 * place in the clip.
 */
#include "engine/audio/OpenALStream.h"

#include <AL/al.h>

#include <string>

#include "engine/core/Log.h"

namespace jorvel {

std::unique_ptr<OpenALStream> OpenALStream::Open(unsigned source, const AudioClip& clip) {
    std::string error;
    auto decoder = SoundFileStream::Open(clip.file(), error);
    if (!decoder) {
        Log::Error("Could not stream audio clip '" + clip.file().string() + "': " + error);
        return nullptr;
    }
    return std::unique_ptr<OpenALStream>(new OpenALStream(source, std::move(decoder), clip.samples()));
}

// bufferFrames_ is computed from decoder_, which works because decoder_ is declared earlier in the
// class. At 44100 Hz a buffer holds 11025 frames, so the eight hold two seconds.
OpenALStream::OpenALStream(unsigned source, std::unique_ptr<SoundFileStream> decoder, std::int64_t clipFrames)
    : source_(source),
      decoder_(std::move(decoder)),
      clipFrames_(clipFrames),
      bufferFrames_(static_cast<std::int64_t>(static_cast<float>(decoder_->frequency()) * BufferSeconds)) {
    alGenBuffers(BufferCount, buffers_.data());
    free_.assign(buffers_.begin(), buffers_.end());
    scratch_.resize(static_cast<std::size_t>(bufferFrames_ * decoder_->channels()));
}

OpenALStream::~OpenALStream() {
    UnqueueAll();
    alDeleteBuffers(BufferCount, buffers_.data());
}

void OpenALStream::Rewind(std::int64_t frame, bool looping) {
    UnqueueAll();
    nextFrame_ = frame;
    exhausted_ = !decoder_->Seek(frame);
    while (!free_.empty() && QueueNext(free_.back(), looping)) free_.pop_back();
}

bool OpenALStream::Refill(bool looping) {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        // Buffers come back in the order they were queued, so the front piece is the one just
        // reclaimed.
        queued_.pop_front();
        free_.push_back(buffer);
    }
    while (!free_.empty() && QueueNext(free_.back(), looping)) free_.pop_back();
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A source stops once its queue is played out, and queuing more does not set it going again.
    return state == AL_STOPPED && !queued_.empty();
}

float OpenALStream::Position() const {
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    // The offset counts from the first buffer still queued, played ones included.
    std::int64_t remaining = offset;
    // With pieces of 11025 frames and an offset of 12000, the first piece is skipped and the
    // answer lies 975 frames into the second.
    for (const Piece& piece : queued_) {
        if (remaining < piece.frames)
            return static_cast<float>(static_cast<double>(piece.start + remaining) / decoder_->frequency());
        remaining -= piece.frames;
    }
    return queued_.empty() ? 0.0f : static_cast<float>(static_cast<double>(clipFrames_) / decoder_->frequency());
}

bool OpenALStream::QueueNext(unsigned buffer, bool looping) {
    if (exhausted_) return false;
    std::int64_t read = decoder_->Read(scratch_.data(), bufferFrames_);
    // Looping starts over within the same queue, and the new piece starts at 0, so Position wraps
    // with it. Requiring nextFrame_ > 0 avoids a pointless second try when frame 0 itself gives
    // nothing.
    if (read == 0 && looping && nextFrame_ > 0 && decoder_->Seek(0)) {
        nextFrame_ = 0;
        read = decoder_->Read(scratch_.data(), bufferFrames_);
    }
    if (read == 0) {
        exhausted_ = true;
        return false;
    }
    const ALenum format = decoder_->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto bytes = static_cast<ALsizei>(read * decoder_->channels() * static_cast<std::int64_t>(sizeof(std::int16_t)));
    alBufferData(buffer, format, scratch_.data(), bytes, decoder_->frequency());
    alSourceQueueBuffers(source_, 1, &buffer);
    queued_.push_back({nextFrame_, read});
    nextFrame_ += read;
    return true;
}

void OpenALStream::UnqueueAll() {
    // OpenAL refuses to change the buffer of a playing source, so it is stopped first; buffer 0
    // then detaches the whole queue, leaving the buffers free to refill or delete.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    queued_.clear();
    free_.assign(buffers_.begin(), buffers_.end());
}

}  // namespace jorvel
