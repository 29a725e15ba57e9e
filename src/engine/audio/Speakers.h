// The system's audio device, fed on its own thread by a mixer.
#pragma once

#include <cstdint>

#include "engine/audio/Mixer.h"

namespace engine {

class Speakers {
public:
    Speakers();
    ~Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    // False when there is no device, and once it has been unplugged.
    bool areConnected() const;
    void setResting(bool resting);
    Mixer& mixer() { return mixer_; }

private:
    Mixer mixer_;
    bool hasDriver_;
    std::uint32_t device_ = 0;
};

}  // namespace engine
