// The game's front to the audio player: one music channel that restarts itself when it is lost, and effects
// and voices at the volumes of the settings.
#pragma once

#include <array>

#include "engine/audio/AudioPlayer.h"
#include "game/Prelude.h"
#include "game/data/Constants.h"

namespace game {

class AudioEnginePX : public Node {
public:
    enum class Voice { Fork, Story, Talk };

    static Handle<AudioEnginePX> create() { return make<AudioEnginePX>(); }
    AudioEnginePX();

    // Reads the three levels from the save. Music that is playing follows only with setBgmVolume.
    void loadVolume();
    void setBgmVolume();

    void playBgm(const std::string& file, bool loop, float volume);
    void playBGMKV(const std::string& file, bool loop) { playBgm(file, loop, musicVolume_); }
    void bgmOpening() { playBGMKV(BGM_OPENING, true); }
    void stopBgm();
    void pauseBgm() { audio().pause(music_); }
    void resumeBgm() { audio().resume(music_); }
    void preloadBgm(const std::string& file) { audio().preload(file); }
    void fadeOutBgm(float seconds);
    void fadeOut(int id, float seconds);

    // These return the sound's id.
    int playSe(const std::string& file, float volume) { return audio().play(file, false, volume); }
    int playSEKV(const std::string& file) { return playSe(file, effectVolume_); }
    int playVOICEKV(const std::string& file) { return playSe(file, voiceVolume_); }
    int sePlayWithStop(const std::string& file, int lastId, bool stopFirst);
    void stopSe(int id);
    void setFinishCallback(int id, AudioPlayer::FinishListener callback);
    void uncache(const std::string& file) { audio().forget(file); }
    void uncacheAll() { audio().forgetAll(); }

    // The voices that are being spoken pause and resume with the application.
    void setVoiceId(Voice voice, int id) { voices_[static_cast<std::size_t>(voice)] = id; }
    void pauseSe();
    void resumeSe();

    void seButton() { playSEKV(SE_BUTTON01); }
    void seEvolution() { playSEKV(SE_EVOLUTION); }
    void seInfoSpeak() { playSEKV(SE_INFO_SPEAK); }
    void seAdSpeak() { playSEKV(SE_AD_SPEAK); }
    void seEmoHate() { playSEKV(SE_EMO_HATE); }
    void seEmoLike() { playSEKV(SE_EMO_LIKE); }
    void seEsaDrop() { playSEKV(SE_ESA_DROP); }
    void seEmoDrop() { playSEKV(SE_EMO_DROP); }
    void seEsa(const std::string& file) { playSEKV(file); }
    void seExpL(const std::string& file) { playSEKV(file); }
    // The only effect that cuts its own last sounding short.
    void seEsaTouch(const std::string& file) { lastFoodTouch_ = sePlayWithStop(file, lastFoodTouch_, true); }

private:
    static constexpr int kNone = AudioPlayer::kNoSound;

    struct Fade {
        int id = kNone;
        int stepsLeft = 0;
        float step = 0;
    };

    void statBgmStopErrorMoniter();
    void bgmErrorRestart();
    void fadeOutUnit();

    int music_ = kNone;
    std::string musicFile_;
    bool musicLoops_ = false;
    Fade fade_;
    std::array<int, 3> voices_{kNone, kNone, kNone};
    int lastFoodTouch_ = kNone;
    float musicVolume_ = 0;
    float effectVolume_ = 0;
    float voiceVolume_ = 0;
};

}  // namespace game
