/*
 * Checks and measures an MP3 file with libmpg123, and decodes it to stereo floats at the mixer's
 * rate. `parse` puts the bytes in a shared string and opens a short-lived stream just to measure
 * them; `openStream` then gives each playing its own decoder and read position over the same
 * bytes. mpg123 pulls its input through the `readBytes` and `seekBytes` callbacks.
 */
#include "engine/audio/Mp3Clip.h"

#include <mpg123.h>

#include <cstdio>

namespace engine {
namespace {

class Mp3Stream final : public SampleSource {
public:
    explicit Mp3Stream(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {
        mpg123_handle* decoder = decoder_.get();
        mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
        mpg123_param(decoder, MPG123_FORCE_RATE, kSampleRate, 0);
        // With the other formats cleared, mpg123 has to convert mono files to the one stereo
        // format set next.
        mpg123_format_none(decoder);
        mpg123_format(decoder, kSampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
        // mpg123 keeps `this` as the callbacks' handle, so a stream must not move once it is
        // built.
        mpg123_replace_reader_handle(decoder, readBytes, seekBytes, nullptr);
        // Asking for the format reads the first header now, so that `read` meets only samples.
        isOpen_ = mpg123_open_handle(decoder, this) == MPG123_OK &&
                  mpg123_getformat(decoder, nullptr, nullptr, nullptr) == MPG123_OK;
    }

    Result<double> measureSeconds() {
        if (!isOpen_) return Failure{"it is not an MP3 file"};
        mpg123_handle* decoder = decoder_.get();
        long encoderDelay = -1;
        mpg123_getstate(decoder, MPG123_ENC_DELAY, &encoderDelay, nullptr);
        // Read before the scan, which replaces the header's frame count with the real one. If the
        // header promises 1000 frames and the scan finds 900, the file is cut short. Without an
        // encoder delay, 0 turns that check off.
        const off_t promised = encoderDelay >= 0 ? mpg123_framelength(decoder) : 0;

        if (mpg123_scan(decoder) != MPG123_OK || mpg123_length(decoder) <= 0) {
            return Failure{"it holds no sound"};
        }
        if (mpg123_framelength(decoder) < promised) return Failure{"it is cut short"};
        return static_cast<double>(mpg123_length(decoder)) / kSampleRate;
    }

    std::size_t read(std::span<float> samples) override {
        std::size_t bytesRead = 0;
        mpg123_read(decoder_.get(), samples.data(), samples.size_bytes(), &bytesRead);
        return bytesRead / sizeof(float);
    }

    void rewind() override { mpg123_seek(decoder_.get(), 0, SEEK_SET); }

private:
    static mpg123_ssize_t readBytes(void* handle, void* buffer, std::size_t count) {
        auto& self = *static_cast<Mp3Stream*>(handle);
        // `copy` shortens the count near the end: with 4 bytes asked for and 2 left it gives 2,
        // then 0, which mpg123 takes as the end.
        const std::size_t copied = self.bytes_->copy(static_cast<char*>(buffer), count, self.position_);
        self.position_ += copied;
        return static_cast<mpg123_ssize_t>(copied);
    }

    static off_t seekBytes(void* handle, off_t offset, int whence) {
        auto& self = *static_cast<Mp3Stream*>(handle);
        const auto size = static_cast<off_t>(self.bytes_->size());
        if (whence == SEEK_CUR) offset += static_cast<off_t>(self.position_);
        if (whence == SEEK_END) offset += size;
        // `size` itself is allowed, but `copy` would throw for a position beyond it.
        if (offset < 0 || offset > size) return -1;
        self.position_ = static_cast<std::size_t>(offset);
        return offset;
    }

    std::shared_ptr<const std::string> bytes_;
    std::size_t position_ = 0;
    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder_{mpg123_new(nullptr, nullptr),
                                                                      mpg123_delete};
    bool isOpen_ = false;
};

}  // namespace

Result<Mp3Clip> Mp3Clip::parse(std::string bytes) {
    Mp3Clip clip;
    clip.bytes_ = std::make_shared<const std::string>(std::move(bytes));
    const Result<double> seconds = Mp3Stream(clip.bytes_).measureSeconds();
    if (!seconds) return seconds.failure();
    clip.seconds_ = *seconds;
    return clip;
}

std::unique_ptr<SampleSource> Mp3Clip::openStream() const {
    return std::make_unique<Mp3Stream>(bytes_);
}

}  // namespace engine
