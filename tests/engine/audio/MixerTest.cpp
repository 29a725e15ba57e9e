/*
 * Feeds a Mixer with sources of known levels and compares the mixed samples with sums worked out
 * by hand. No device or clock is involved: time passes only as listen asks for frames, so each
 * call continues where the last one ended.
 */
#include "engine/audio/Mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;

// Plays the given levels, one a frame, on both sides.
class Levels : public SampleSource {
public:
    explicit Levels(std::vector<float> levels) : levels_(std::move(levels)) {}

    std::size_t read(std::span<float> samples) override {
        // Positions count samples, not frames, so three levels give six samples in stereo. A count
        // below what was asked for, down to 0, tells of the end.
        const std::size_t count = std::min(samples.size(), levels_.size() * kStereo - position_);
        for (float& sample : samples.first(count)) sample = levels_[position_++ / kStereo];
        return count;
    }
    void rewind() override { position_ = 0; }

private:
    std::vector<float> levels_;
    std::size_t position_ = 0;
};

class Mixing : public testing::Test {
protected:
    void play(int id, std::vector<float> levels, bool loop, float volume = 1) {
        mixer.play(id, std::make_unique<Levels>(std::move(levels)), loop, volume);
    }

    // The left side of the next frames.
    std::vector<float> listen(std::size_t frames) {
        // The 9 would show up in the results if mix added to the buffer or left part of it
        // unwritten.
        std::vector<float> stereo(frames * kStereo, 9.0f);
        mixer.mix(stereo);
        std::vector<float> left(frames);
        for (std::size_t frame = 0; frame < frames; ++frame) left[frame] = stereo[frame * kStereo];
        return left;
    }

    Mixer mixer;
};

TEST_F(Mixing, ALoopJoinsWithoutAGapWhileOtherSoundsEnd) {
    play(1, {0.25f, 0.5f, 0.75f}, true, 0.5f);
    play(2, {0.5f, 0.5f}, false);
    // A loop without any samples has to end, or filling a buffer from it would never finish.
    play(3, {}, true);

    // At half volume the loop gives 0.125, 0.25, 0.375 and starts over in the fourth frame; the
    // second sound adds 0.5 to the first two.
    EXPECT_THAT(listen(7), ElementsAre(0.625f, 0.75f, 0.375f, 0.125f, 0.25f, 0.375f, 0.125f));
    EXPECT_TRUE(mixer.isPlaying(1));
    EXPECT_FALSE(mixer.isPlaying(2));
    EXPECT_FALSE(mixer.isPlaying(3));
}

TEST_F(Mixing, EveryChangeOfLevelGlides) {
    play(1, {0.8f}, true);
    float last = listen(1)[0];
    const auto expectGlideTo = [&](float level) {
        // Within 50 ms the level must arrive, and no step between neighbouring samples, the first
        // after the change included, may exceed 0.002.
        for (const float sample : listen(kSampleRate / 20)) {
            ASSERT_NEAR(sample, std::exchange(last, sample), 0.002f);
        }
        EXPECT_FLOAT_EQ(last, level);
    };

    mixer.setVolume(1, 0.5f);
    expectGlideTo(0.4f);
    mixer.setPaused(1, true);
    expectGlideTo(0);
    mixer.setPaused(1, false);
    expectGlideTo(0.4f);
    mixer.stop(1);
    expectGlideTo(0);
}

TEST_F(Mixing, APausedSoundKeepsItsPlace) {
    play(1, std::vector(100, 0.5f), false);
    mixer.setPaused(1, true);
    EXPECT_THAT(listen(5000), Each(0.0f));

    mixer.setPaused(1, false);
    // All 100 samples come out at their full level: none was used up during the pause and none is
    // faded.
    EXPECT_EQ(std::ranges::count(listen(5000), 0.5f), 100);
}

TEST_F(Mixing, ACrowdIsTurnedDownRatherThanClippedAndTheLevelRecovers) {
    play(0, {0.25f}, true);
    for (int id = 1; id <= 20; ++id) play(id, {0.9f, 0.45f}, false);

    const std::vector<float> crowd = listen(2);
    EXPECT_LT(crowd[0], 1);
    // The sums are 18.25 and 9.25. Clipping would make both 1; turning both down alike keeps the
    // second near half of the first.
    EXPECT_NEAR(crowd[1], crowd[0] / 2, 0.02f);
    // Two seconds later only the quiet loop is left, at its own level again.
    EXPECT_FLOAT_EQ(listen(2 * kSampleRate).back(), 0.25f);
}

}  // namespace
}  // namespace engine
