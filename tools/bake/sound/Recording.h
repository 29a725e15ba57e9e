// Sound on its way to a file, and the mastering that it gets there.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/SampleSource.h"

namespace bake {

using engine::kSampleRate;

constexpr std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

struct Recording {
    std::size_t channels = 1;
    std::vector<float> samples;  // Interleaved.
    bool loops = false;

    std::size_t frames() const { return samples.size() / channels; }
    float peak() const;
    // In LUFS: of a whole loop, or of the loudest moment of a sound that plays once.
    double loudness() const;

    // Makes a loop of the first `frames`. What rings on after them is laid over the start, as it would
    // be if the players went round again.
    void foldIntoLoop(std::size_t frames);
    // Drops the silence before the sound and its faint tail, fading out what remains.
    void trim();
    // Stops short of `lufs` rather than let a peak clip.
    void setLoudness(double lufs);
};

}  // namespace bake
