/*
 * Opens the system's default output through SDL, whose audio thread calls `feed` to have the mixer
 * fill each buffer. Without a driver or a device, `device_` stays 0 and resting has no effect,
 * while the mixer still takes orders.
 */
#include "engine/audio/Speakers.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr Uint16 kBufferFrames = 1024;  // 23 ms: soon enough for a tap, and safe on a busy machine.

void feed(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

Speakers::Speakers() : hasDriver_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = kStereo,
                               .samples = kBufferFrames,
                               .callback = feed,
                               .userdata = &mixer_};
    // With no changes allowed, SDL converts for hardware that differs, so `feed` can count on
    // stereo floats.
    if (hasDriver_) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) logLine("No audio device, so the game plays silently: %s", SDL_GetError());
    // SDL opens a device paused.
    setResting(false);
}

Speakers::~Speakers() {
    // Waits for a running `feed`, which uses `mixer_`.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (hasDriver_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speakers::areConnected() const {
    return device_ != 0 && SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED;
}

void Speakers::setResting(bool resting) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, resting ? 1 : 0);
}

}  // namespace engine
