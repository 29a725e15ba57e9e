/*
 * Drives an AudioPlayer through a fake host that reports no speakers, so sounds end by the time
 * given to advance and not by a device. The fixture's constructor writes three silent MP3 files of
 * known length; the tests play them, move time on and ask for states by the id that play returned.
 * Only the last test turns the speakers on and lets real time pass.
 */
#include "engine/audio/AudioPlayer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "support/FakeHost.h"

namespace engine {
namespace {

using State = AudioPlayer::State;
using testing::ElementsAre;
using testing::HasSubstr;

// An MP3 file of so many empty frames, each 26 ms long.
std::string silence(int frames) {
    std::string frame("\xFF\xFB\x10\xC0");
    // Four header bytes and 100 zeros, so silence(4) is 416 bytes long.
    frame.resize(104);
    std::string file;
    while (frames-- > 0) file += frame;
    return file;
}

class Playing : public testing::Test {
protected:
    Playing() {
        // 4, 38 and 2000 frames of 26 ms last about 0.1, 1 and 52 seconds.
        host.assets.write("short.mp3", silence(4));
        host.assets.write("second.mp3", silence(38));
        host.assets.write("long.mp3", silence(2000));
    }

    struct Host : support::FakeHost {
        bool hasSpeakers() const override { return speakers; }
        bool speakers = false;
    } host;
    // Members are built in this order, and player refers to both host and files.
    Files files{host};
    AudioPlayer player{host, files};
};

TEST_F(Playing, WithoutSpeakersASoundLastsItsRealLengthNotCountingPauses) {
    const int music = player.play("second.mp3", true, 0.2f);
    const int id = player.play("second.mp3", false, 1);
    // Sounds that already play must outlive this call.
    player.forgetAll();
    player.advance(0.5f);

    player.pause(id);
    player.advance(10);
    EXPECT_EQ(player.state(id), State::Paused);
    player.resume(id);
    player.setSuspended(true);
    player.advance(10);
    player.setSuspended(false);

    // Only unpaused time counts: 0.5 + 0.45 is 0.95 s, short of the 0.99 s of 38 frames, and 0.1
    // more passes it. The loop goes on regardless.
    player.advance(0.45f);
    EXPECT_EQ(player.state(id), State::Playing);
    player.advance(0.1f);
    EXPECT_EQ(player.state(id), State::Unknown);
    EXPECT_EQ(player.state(music), State::Playing);
    ASSERT_EQ(host.sounds.size(), 2u);
    EXPECT_TRUE(host.sounds[0].loop);
    EXPECT_EQ(host.sounds[0].volume, 0.2f);
}

TEST_F(Playing, AListenerHearsOfAnEndOnceAndMayPlayAnotherSound) {
    std::vector<std::string> heard;
    int next = AudioPlayer::kNoSound;
    const auto listener = [&](int, const std::string& file) {
        heard.push_back(file);
        next = player.play("long.mp3", false, 1);
    };
    const int stopped = player.play("second.mp3", false, 1);
    player.whenFinished(stopped, listener);
    player.whenFinished(player.play("short.mp3", false, 1), listener);
    // A sound that is stopped does not count as finished, so its listener stays silent.
    player.stop(stopped);

    // The listener calls play from inside this advance. The second one shows that it is not called
    // again; the 52 seconds of the new sound are far from over.
    player.advance(2);
    player.advance(2);
    EXPECT_THAT(heard, ElementsAre("short.mp3"));
    EXPECT_EQ(player.state(next), State::Playing);
}

TEST_F(Playing, AFloodOfEffectsNeverPushesOutTheMusic) {
    const int loop = player.play("short.mp3", true, 1);
    const int tune = player.play("long.mp3", false, 1);
    int last = 0;
    for (int count = 0; count < 1000; ++count) last = player.play("second.mp3", false, 1);

    std::size_t playing = 0;
    for (int id = 0; id <= last; ++id) playing += player.state(id) == State::Playing;
    EXPECT_EQ(playing, AudioPlayer::kMaxSounds);
    // The loop is a short file and the tune does not loop, yet both outlive the flood, as does the
    // newest effect.
    for (const int id : {loop, tune, last}) EXPECT_EQ(player.state(id), State::Playing);
}

TEST_F(Playing, AMissingOrBrokenFileIsReportedOnceByName) {
    host.assets.write("empty.mp3", "");
    host.assets.write("foreign.mp3", "\x89PNG" + std::string(5000, 'x'));
    std::vector<std::string> log;
    setLogSink([&](std::string_view line) { log.emplace_back(line); });

    for (int round = 0; round < 2; ++round) {
        for (const char* file : {"absent.mp3", "empty.mp3", "foreign.mp3"}) {
            EXPECT_EQ(player.play(file, false, 1), AudioPlayer::kNoSound) << file;
        }
        // The second round must add no line to the log, even after this.
        player.forgetAll();
    }
    // The sink refers to the local log and must be gone before that is.
    setLogSink({});

    EXPECT_THAT(log, ElementsAre(HasSubstr("absent.mp3"), HasSubstr("empty.mp3"), HasSubstr("foreign.mp3")));
    EXPECT_THAT(host.missing, ElementsAre("absent.mp3"));
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(Playing, ADeviceEndsSoundsByItsOwnClockAndWithoutOneFrameTimeDoes) {
    host.speakers = true;
    // With no frame time, only the dummy device can end the sound. The second driver does not
    // exist, so there the frame times must do it: three of 0.05 s pass the 0.104 s of the file.
    for (const auto& [driver, frameSeconds] : {std::pair("dummy", 0.0f), std::pair("absent", 0.05f)}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        AudioPlayer audible(host, files);
        const int music = audible.play("short.mp3", true, 1);
        const int id = audible.play("short.mp3", false, 1);
        ASSERT_EQ(audible.state(id), State::Playing) << driver;

        // Gives up after some ten seconds rather than hang.
        for (int tries = 0; tries < 2000 && audible.state(id) == State::Playing; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            audible.advance(frameSeconds);
        }
        EXPECT_EQ(audible.state(id), State::Unknown) << driver;
        EXPECT_EQ(audible.state(music), State::Playing) << driver;
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
