/*
 * Voices are mixed block by block in `mix`, while orders given under the same mutex add voices or
 * change their flags and volumes. For each voice, `add` reads a block into a scratch buffer and
 * sums it into the output at a gliding gain; `limit` then scales the sum. A voice that has ended
 * or faded out after a stop stays in the list, silent, until the next `play` removes it.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kGlideSeconds = 0.02f;  // From full volume to silence.
// 1 / 882 per frame: a voice at volume 1 reaches silence after 882 frames, a quieter one sooner.
constexpr float kGlideStep = 1 / (kGlideSeconds * kSampleRate);
constexpr float kCeiling = 0.97f;
constexpr float kRecoverySeconds = 0.5f;
constexpr float kRecoveryStep = 1 / (kRecoverySeconds * kSampleRate);

float glide(float gain, float target) {
    // Lands exactly on the target once it is within a step, which matters because `isAtRest`
    // compares the gain with 0.
    return std::clamp(target, gain - kGlideStep, gain + kGlideStep);
}

}  // namespace

std::size_t Mixer::Voice::read(std::span<float> samples) {
    std::size_t filled = source->read(samples);
    while (loops && filled < samples.size()) {
        source->rewind();
        const std::size_t more = source->read(samples.subspan(filled));
        // A source that is still empty after a rewind would otherwise keep this loop running
        // forever.
        if (more == 0) break;
        filled += more;
    }
    // A sound whose last sample just fills the block ends only at the next read, which finds
    // nothing.
    ended = filled < samples.size();
    return filled;
}

template <class Change>
void Mixer::change(int id, Change apply) {
    const std::scoped_lock lock(mutex_);
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    if (voice != voices_.end()) apply(*voice);
}

void Mixer::play(int id, std::unique_ptr<SampleSource> source, bool loop, float volume) {
    const std::scoped_lock lock(mutex_);
    // A paused voice stays, since it may be resumed.
    std::erase_if(voices_, [](const Voice& old) { return old.ended || (old.stopping && old.isAtRest()); });
    voices_.push_back({.id = id, .source = std::move(source), .loops = loop, .volume = volume});
}

void Mixer::stop(int id) {
    change(id, [](Voice& voice) { voice.stopping = true; });
}

void Mixer::setPaused(int id, bool paused) {
    change(id, [paused](Voice& voice) { voice.paused = paused; });
}

void Mixer::setVolume(int id, float volume) {
    change(id, [volume](Voice& voice) { voice.volume = volume; });
}

bool Mixer::isPlaying(int id) const {
    const std::scoped_lock lock(mutex_);
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    return voice != voices_.end() && !voice->ended && !voice->stopping;
}

void Mixer::mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_) {
        for (std::size_t done = 0; done < output.size() && !voice.isAtRest(); done += kBlockSamples) {
            add(voice, output.subspan(done, std::min(kBlockSamples, output.size() - done)));
        }
    }
    limit(output);
}

void Mixer::add(Voice& voice, std::span<float> block) {
    const float target = voice.targetGain();
    // A sound opens at its full volume: gliding in would blunt its attack.
    if (!std::exchange(voice.begun, true)) voice.gain = target;

    const std::size_t count = voice.read(std::span(scratch_).first(block.size()));
    for (std::size_t left = 0; left + 1 < count; left += kStereo) {
        voice.gain = glide(voice.gain, target);
        block[left] += scratch_[left] * voice.gain;
        block[left + 1] += scratch_[left + 1] * voice.gain;
    }
}

// Ducks at once under a peak and recovers slowly, which keeps the shape of the waves that follow.
void Mixer::limit(std::span<float> output) {
    for (std::size_t left = 0; left + 1 < output.size(); left += kStereo) {
        const float peak = std::max(std::abs(output[left]), std::abs(output[left + 1]));
        limiterGain_ = std::min(1.0f, limiterGain_ * (1 + kRecoveryStep));
        // A peak of 1.94 at gain 1 brings the gain down to 0.5. Both channels share it, so the
        // stereo balance holds.
        if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
        output[left] *= limiterGain_;
        output[left + 1] *= limiterGain_;
    }
}

}  // namespace engine
