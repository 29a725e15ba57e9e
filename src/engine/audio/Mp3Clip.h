// An MP3 file, held compressed. Each playing of it decodes its own stream, a little at a time.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/SampleSource.h"
#include "engine/core/Result.h"

namespace engine {

class Mp3Clip {
public:
    // Walks the file's frames to measure it, and decodes none of them.
    static Result<Mp3Clip> parse(std::string bytes);

    double seconds() const { return seconds_; }
    // Leaves out the encoder's padding, so a loop has no gap. The stream may outlive the clip.
    std::unique_ptr<SampleSource> openStream() const;

private:
    std::shared_ptr<const std::string> bytes_;
    double seconds_ = 0;
};

}  // namespace engine
