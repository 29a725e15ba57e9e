// What the mixer plays: a run of stereo frames, left then right, that can start over.
#pragma once

#include <cstddef>
#include <span>

namespace engine {

inline constexpr int kSampleRate = 44100;
inline constexpr int kStereo = 2;

class SampleSource {
public:
    virtual ~SampleSource() = default;

    // How many samples were written; fewer than asked for only at the end.
    virtual std::size_t read(std::span<float> samples) = 0;
    virtual void rewind() = 0;
};

}  // namespace engine
