// Listens to every baked sound through the game's own decoder and mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "bake/Disk.h"
#include "bake/sound/Recording.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Mp3Clip.h"
#include "engine/storage/Files.h"

namespace {

using bake::framesIn;
using engine::kStereo;
using Samples = std::span<const float>;

struct Family {
    const char* prefix;
    bool loops;
    double shortest, longest;  // Seconds.
    double softest, loudest;   // LUFS.
};
// The first that fits a file's name holds for it.
constexpr Family kFamilies[] = {
    {"bgm_bonus", true, 15, 60, -19, -17},     {"bgm_", true, 40, 180, -19, -17},
    {"se_esa_drop", false, 0.05, 1, -45, -38}, {"se_", false, 0.05, 4.5, -36, -20},
    {"voice_", false, 0.1, 2, -36, -24},
};
// Under the mixer's ceiling, so that its limiter cannot have hidden a peak.
constexpr float kHighestPeak = 0.95f;

// The number of frames asked for decides how much is heard. For a looping clip, asking for more
// than its length brings in the start of the second round.
bake::Recording listen(const engine::Mp3Clip& clip, bool loop, std::size_t frames) {
    engine::Mixer mixer;
    mixer.play(0, clip.openStream(), loop, 1);
    bake::Recording heard{
        .channels = kStereo, .samples = std::vector<float>(frames * kStereo), .loops = loop};
    mixer.mix(heard.samples);
    return heard;
}

// The root mean square over both channels together. It needs at least one sample, as an empty span
// would divide 0 by 0.
float level(Samples samples) {
    float sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<float>(samples.size()));
}

// A click is a corner in the wave.
float sharpestCorner(Samples samples) {
    float sharpest = 0;
    for (std::size_t i = 2 * kStereo; i < samples.size(); ++i) {
        // Compares each sample with the two before it in the same channel. A straight run such as
        // 0.1, 0.2, 0.3 gives 0, while the turn 0.1, 0.2, 0.1 gives 0.2.
        sharpest =
            std::max(sharpest, std::abs(samples[i] - 2 * samples[i - kStereo] + samples[i - 2 * kStereo]));
    }
    return sharpest;
}

void expectSeamless(Samples samples, std::size_t seam) {
    const auto frames = [&](std::size_t first, std::size_t count) {
        return samples.subspan(first * kStereo, count * kStereo);
    };
    const std::size_t moment = framesIn(0.02);
    // Ends two frames ahead of the seam, so that a click there cannot raise the measure it is held
    // against.
    const Samples before = frames(seam - 2 - moment, moment);

    // Two frames from each side give two corners in each channel, and both of them span the seam.
    EXPECT_LT(sharpestCorner(frames(seam - 2, 4)), 2 * sharpestCorner(before)) << "a click";
    EXPECT_GT(level(frames(seam, moment / 4)), level(before) / 3) << "a gap";
    EXPECT_TRUE(std::ranges::equal(frames(0, moment), frames(seam, moment), [](float first, float second) {
        return std::abs(first - second) < 1e-4f;
    })) << "the second time round starts differently";
}

void expectSound(const engine::Mp3Clip& clip, const Family& family) {
    const auto length = static_cast<std::size_t>(std::lround(clip.seconds() * engine::kSampleRate));
    // The extra 0.05 seconds cover the 0.02 that expectSeamless reads after the seam.
    const bake::Recording heard = listen(clip, family.loops, length + framesIn(0.05));
    const double loudness = heard.loudness();

    EXPECT_GE(clip.seconds(), family.shortest);
    EXPECT_LE(clip.seconds(), family.longest);
    EXPECT_GE(loudness, family.softest);
    EXPECT_LE(loudness, family.loudest);
    EXPECT_LT(heard.peak(), kHighestPeak);
    if (family.loops) {
        expectSeamless(heard.samples, length);
    } else {
        // Looks at the last frame's first channel, which must have faded to almost nothing.
        EXPECT_NEAR(heard.samples[(length - 1) * kStereo], 0, 0.002) << "it is cut off";
    }
}

TEST(Sounds, AreOfTheRightLengthAndLoudnessAndLoopWithoutASeam) {
    const std::vector<bake::Path> files = bake::filesUnder(VELLOQUIN_ASSETS, ".mp3");
    // Without this, a folder with no sounds would pass.
    ASSERT_FALSE(files.empty());
    for (const bake::Path& file : files) {
        const std::string name = file.filename();
        SCOPED_TRACE(name);
        const Family* family = std::ranges::find_if(
            kFamilies, [&](const Family& kind) { return name.starts_with(kind.prefix); });
        // A name that fits no family ends the test, since there would be no limits to hold the
        // file to.
        ASSERT_NE(family, std::end(kFamilies));
        const auto clip = engine::Mp3Clip::parse(*engine::readFile(file));
        ASSERT_TRUE(clip) << clip.failure().reason;
        expectSound(*clip, *family);
    }
}

}  // namespace
