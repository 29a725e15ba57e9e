/*
 * Sends music, effects and voices to the shared audio player. The id of the current music is kept
 * in music_, where kNone means that none should be playing; playBgm also stores the file and loop
 * flag, from which a timer can start lost music again. A fade lowers the volume of one sound in
 * timed steps and then stops it. The stored volumes are 0 until loadVolume has run.
 */
#include "game/toolkit/AudioEnginePX.h"

#include "game/data/GameDM.h"
#include "game/data/Services.h"

namespace game {
namespace {

// By level.
constexpr std::array kMusicVolumes{0.0f, 0.2f, 0.5f};
constexpr std::array kEffectVolumes{0.0f, 0.3f, 1.0f};

constexpr float kMonitorSeconds = 0.1f;
constexpr std::string_view kFade = "fade";
constexpr int kFadeSteps = 10;

}  // namespace

AudioEnginePX::AudioEnginePX() {
    startRunning();
    statBgmStopErrorMoniter();
}

void AudioEnginePX::loadVolume() {
    // Each level must be 0, 1 or 2, as it indexes a table of three without a check. Level 1 gives
    // 0.2 for music but 0.3 for effects and voices.
    musicVolume_ = kMusicVolumes[gdm().getVolumeLevelBGM()];
    effectVolume_ = kEffectVolumes[gdm().getVolumeLevelSE()];
    voiceVolume_ = kEffectVolumes[gdm().getVolumeLevelVOICE()];
}

void AudioEnginePX::setBgmVolume() {
    audio().setVolume(music_, musicVolume_);
}

void AudioEnginePX::playBgm(const std::string& file, bool loop, float volume) {
    // Must come first: once music_ is overwritten, the old sound's id is gone and it could not be
    // stopped.
    stopBgm();
    musicFile_ = file;
    musicLoops_ = loop;
    logLine("BGM開始");
    music_ = audio().play(file, loop, volume);
}

void AudioEnginePX::stopBgm() {
    if (music_ == kNone) return;
    // Otherwise the fade's timer would go on working on a stopped sound. A fade of any other sound
    // is left to finish.
    if (fade_.id == music_) cancelSchedule(kFade);
    logLine("BGMSTOP");
    // Setting music_ to kNone keeps the monitor from taking this stop for a loss.
    audio().stop(std::exchange(music_, kNone));
    musicFile_.clear();
}

void AudioEnginePX::statBgmStopErrorMoniter() {
    scheduleEvery("monitor", kMonitorSeconds, [this] { bgmErrorRestart(); });
}

void AudioEnginePX::bgmErrorRestart() {
    if (music_ == kNone || audio().state(music_) != AudioPlayer::State::Unknown) return;
    logLine("AudioEnginePX::BGM停止発生！再開:[%s]", musicFile_);
    if (musicFile_.empty()) {
        logLine("AudioEnginePX::BGM再開失敗");
    } else {
        music_ = audio().play(musicFile_, musicLoops_, musicVolume_);
    }
}

void AudioEnginePX::fadeOutBgm(float seconds) {
    if (music_ != kNone) fadeOut(music_, seconds);
}

void AudioEnginePX::fadeOut(int id, float seconds) {
    // From volume 0.5 over 2 seconds, each step takes off 0.05 every 0.2 seconds: silence comes at
    // 1.8 and the stop at 2.0.
    fade_ = {id, kFadeSteps, audio().volume(id) / kFadeSteps};
    logLine("フェードアウト開始 ID=[%d]", id);
    fadeOutUnit();
    scheduleEvery(kFade, seconds / kFadeSteps, [this] { fadeOutUnit(); });
}

// The first step comes at once and each next one a tenth of the time later, so the sound ends at the time
// asked, a step after the last one has silenced it.
void AudioEnginePX::fadeOutUnit() {
    if (fade_.stepsLeft > 0) {
        --fade_.stepsLeft;
        audio().setVolume(fade_.id, std::max(0.0f, audio().volume(fade_.id) - fade_.step));
        return;
    }
    logLine("フェードアウト完了");
    cancelSchedule(kFade);
    audio().stop(fade_.id);
    // Without this the monitor could bring back the music that has just been faded out.
    if (fade_.id == music_) music_ = kNone;
    fade_ = {};
}

int AudioEnginePX::sePlayWithStop(const std::string& file, int lastId, bool stopFirst) {
    if (stopFirst && lastId != kNone) stopSe(lastId);
    return playSEKV(file);
}

void AudioEnginePX::stopSe(int id) {
    logLine("SE STOP");
    audio().stop(id);
}

void AudioEnginePX::setFinishCallback(int id, AudioPlayer::FinishListener callback) {
    audio().whenFinished(id, std::move(callback));
}

void AudioEnginePX::pauseSe() {
    for (const int voice : voices_) audio().pause(voice);
}

void AudioEnginePX::resumeSe() {
    for (const int voice : voices_) audio().resume(voice);
}

}  // namespace game
