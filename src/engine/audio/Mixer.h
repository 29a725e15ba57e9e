// Sums the playing sounds into one stereo signal. Every change of level glides, so nothing clicks, and a
// limiter keeps a crowd of sounds from clipping. One thread may mix while another gives the orders.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/SampleSource.h"

namespace engine {

class Mixer {
public:
    void play(int id, std::unique_ptr<SampleSource> source, bool loop, float volume);

    // An id that is not playing is ignored.
    void stop(int id);
    void setPaused(int id, bool paused);
    void setVolume(int id, float volume);
    bool isPlaying(int id) const;

    // Overwrites `output` with the next frames. It neither allocates nor frees a voice.
    void mix(std::span<float> output);

private:
    static constexpr std::size_t kBlockSamples = 512 * kStereo;

    struct Voice {
        int id;
        std::unique_ptr<SampleSource> source;
        bool loops;
        float volume;
        float gain = 0;  // Glides towards targetGain().
        bool begun = false;
        bool paused = false;
        bool stopping = false;
        bool ended = false;

        float targetGain() const { return paused || stopping ? 0 : volume; }
        bool isAtRest() const { return ended || ((paused || stopping) && gain == 0); }
        std::size_t read(std::span<float> samples);
    };

    template <class Change>
    void change(int id, Change apply);
    void add(Voice& voice, std::span<float> block);
    void limit(std::span<float> output);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::array<float, kBlockSamples> scratch_{};
    float limiterGain_ = 1;
};

}  // namespace engine
