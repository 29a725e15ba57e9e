/*
 * Measures and masters samples in place. Loudness comes from a running total of ear-weighted
 * energy, so the energy of any stretch is one subtraction. setLoudness relies on both that measure
 * and the peak, so it belongs after foldIntoLoop or trim, which change the samples. Folding also
 * marks the recording as a loop, which changes the window that loudness is measured over.
 */
#include "bake/sound/Recording.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bake {
namespace {

constexpr float kPeakCeiling = 0.89f;  // -1 dB: encoding moves the peaks a little.
constexpr float kFaint = 0.02f;        // Of the peak.
constexpr std::size_t kLeadFrames = framesIn(0.002);
constexpr std::size_t kFadeDivisor = 8;  // The last eighth of a trimmed sound fades out.
constexpr std::size_t kMomentFrames = framesIn(0.4);

// A second-order filter that carries its past in z1 and z2. Samples must therefore arrive in
// order, and each channel needs a fresh copy.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double operator()(double in) {
        const double out = b0 * in + z1;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

// How the ear weighs frequencies, after ITU-R BS.1770, at 44.1 kHz.
constexpr Biquad kTrebleShelf{1.530841, -2.650980, 1.169079, -1.663655, 0.712595};
constexpr Biquad kBassCut{1, -2, 1, -1.989170, 0.989199};
constexpr double kLufsOffset = -0.691;

// Element n is the weighted energy of the first n frames. Mono counts twice, since both speakers play it.
std::vector<double> runningEnergy(const Recording& sound) {
    std::vector<double> energy(sound.frames() + 1);
    for (std::size_t side = 0; side < engine::kStereo; ++side) {
        Biquad shelf = kTrebleShelf, cut = kBassCut;
        for (std::size_t frame = 0; frame < sound.frames(); ++frame) {
            // The remainder picks the channel: stereo reads samples 0 and 1 of a frame, while mono
            // reads its only sample both times.
            const double heard = cut(shelf(sound.samples[frame * sound.channels + side % sound.channels]));
            energy[frame + 1] += heard * heard;
        }
    }
    std::partial_sum(energy.begin(), energy.end(), energy.begin());
    return energy;
}

}  // namespace

float Recording::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

double Recording::loudness() const {
    const std::vector<double> energy = runningEnergy(*this);
    const std::size_t window = loops ? frames() : kMomentFrames;
    double loudest = 0;
    for (std::size_t end = 0; end < energy.size(); ++end) {
        // Near the start the window is cut to what exists, but the division below still uses its
        // full length. A sound of 0.2 seconds thus measures 3 dB below its own average.
        loudest = std::max(loudest, energy[end] - energy[end - std::min(end, window)]);
    }
    return kLufsOffset + 10 * std::log10(loudest / static_cast<double>(window));
}

// The number of frames must be above zero. A tail longer than the loop wraps round as often as it
// needs to. Since the length is a whole number of frames, channels stay apart: with 100 stereo
// frames, sample 203 is added to sample 3, both on the right.
void Recording::foldIntoLoop(std::size_t frames) {
    const std::size_t length = frames * channels;
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    loops = true;
}

void Recording::trim() {
    const auto isHeard = [floor = peak() * kFaint](float sample) { return std::abs(sample) > floor; };
    const auto frameAt = [this](auto sample) { return (sample - samples.begin()) / channels; };
    const std::size_t first = frameAt(std::ranges::find_if(samples, isHeard));
    samples.resize(frameAt(std::find_if(samples.rbegin(), samples.rend(), isHeard).base()) * channels);
    // Up to 2 ms, or 88 frames, is kept before the first heard frame, so that the attack is not
    // cut into. With first at 1000, 912 frames go; with first at 50, none do.
    samples.erase(samples.begin(), samples.begin() + (first - std::min(first, kLeadFrames)) * channels);

    const std::size_t fade = samples.size() / kFadeDivisor;
    // Counted from the end: the very last sample is multiplied by 0, and the gain rises towards 1
    // going backwards.
    for (std::size_t i = 0; i < fade; ++i) samples.rbegin()[i] *= static_cast<float>(i) / fade;
}

void Recording::setLoudness(double lufs) {
    // A gap in decibels becomes a factor: from -22 to -28 LUFS is 10^(-6/20), about 0.5. The
    // second term is the largest gain that keeps the peak under the ceiling.
    const float gain = std::min<float>(std::pow(10, (lufs - loudness()) / 20), kPeakCeiling / peak());
    for (float& sample : samples) sample *= gain;
}

}  // namespace bake
