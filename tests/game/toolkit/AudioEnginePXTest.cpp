/*
 * Checks how music, effects and voices start, fade, repeat and pause. The host lists each sound as
 * it is started, so the length of the list shows restarts, and the player tells the volume and
 * state of a single sound by its id.
 */
#include "ToolkitTest.h"

namespace game {
namespace {

using Audio = ToolkitTest;

TEST_F(Audio, MusicThatEndsStartsAgainAtTheCurrentVolumeUntilItIsStopped) {
    // A short button sound serves as music, so it ends and starts again within the wait. The first
    // entry keeps the volume it began with, and the repeat takes the newly loaded one.
    gam().playBGMKV(SE_BUTTON01, false);
    gdm().setVolumeLevelBGM(99);  // Counts as the highest level.
    gam().loadVolume();
    wait(4);
    ASSERT_GE(host.sounds.size(), 2);
    EXPECT_FLOAT_EQ(host.sounds[0].volume, 0.2f);
    EXPECT_FLOAT_EQ(host.sounds[1].volume, 0.5f);

    gam().stopBgm();
    host.sounds.clear();
    wait(4);
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(Audio, FadedMusicStaysSilentAndAFadeNeverReachesTheNextTrack) {
    gam().bgmOpening();
    gam().fadeOutBgm(1);
    wait(2);
    gam().bgmOpening();
    gam().fadeOutBgm(1);
    gam().bgmOpening();
    wait(2);
    // One entry for each call of bgmOpening. Faded music must not be repeated like music that
    // ended by itself, and the second fade is still running when the third track starts.
    EXPECT_EQ(host.sounds.size(), 3);
}

TEST_F(Audio, AFadeLowersTheVolumeInTenStepsAndEndsTheSoundAtTheTimeAsked) {
    const int id = gam().playSe(BGM_OPENING, 1.0f);
    // Ten steps over two seconds are 0.2 seconds apart, the first at once. After 1.1 seconds six
    // steps leave 0.4. After 1.85 seconds all ten are done, yet the silent sound plays on until
    // the two seconds are over.
    gam().fadeOut(id, 2);
    EXPECT_FLOAT_EQ(audio().volume(id), 0.9f);
    wait(1.1f);
    EXPECT_NEAR(audio().volume(id), 0.4f, 1e-4);
    wait(0.75f);
    EXPECT_EQ(audio().state(id), AudioPlayer::State::Playing);
    EXPECT_NEAR(audio().volume(id), 0.0f, 1e-4);
    wait(0.3f);
    EXPECT_EQ(audio().state(id), AudioPlayer::State::Unknown);
}

TEST_F(Audio, OnlyTheVoiceBeingSpokenPausesWithTheApplication) {
    const int voice = gam().playVOICEKV("voice_OP_01.mp3");
    const int effect = gam().playSEKV(SE_EVOLUTION);
    // The voice pauses because it is registered here. The effect is not, and plays on.
    gam().setVoiceId(AudioEnginePX::Voice::Story, voice);
    gam().pauseSe();
    EXPECT_EQ(audio().state(voice), AudioPlayer::State::Paused);
    EXPECT_EQ(audio().state(effect), AudioPlayer::State::Playing);
    gam().resumeSe();
    EXPECT_EQ(audio().state(voice), AudioPlayer::State::Playing);
}

}  // namespace
}  // namespace game
