// The save store: every value that outlives the run, held as text in one map for each save file.
// A setter changes only the map, and stores what it is given; the caller then saves the file that holds the
// key. A getter returns whatever number the file held, so sums of them go through saturatingAdd.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Value.h"
#include "engine/input/EventBus.h"
#include "game/data/Numbers.h"
#include "game/data/SaveKeys.h"

namespace game {

class GameDM {
public:
    // The hints that are shown only once.
    enum class ATT_TYPE { CharaMiniMark = 1, EmotionItemPopup = 2 };

    // Loads the save files, or writes fresh ones.
    static engine::Handle<GameDM> create();

    // A bit number outside 0 to 30 is never on, and cannot be set.
    static bool checkBitFlag(int bits, int number);
    static int setBitFlag(int bits, int number, bool on);

    // ---- Files

    static engine::Value::Map load(std::string_view name);
    static engine::Value::Map LoadBundlePlist(std::string_view name);
    static void save(const engine::Value::Map& map, std::string_view name);

    // False when the file gave nothing.
    bool loadMainData() { return loadFile(SaveFile::Main); }
    void loadSubData() { loadFile(SaveFile::Sub); }
    void loadGameData() { loadFile(SaveFile::Game); }
    void loadDebugData() { loadFile(SaveFile::Debug); }
    void saveMainData() const { saveFile(SaveFile::Main); }
    void saveSubData() const { saveFile(SaveFile::Sub); }
    void saveGameData() const { saveFile(SaveFile::Game); }
    void saveDebugData() const { saveFile(SaveFile::Debug); }
    // "All" leaves out the debug file.
    void loadDataAll();
    void saveDataAll() const;

    // Each stores one file's defaults. Keys that the game does not know are kept.
    void setInitMainData();
    void setInitSubData();
    void setInitGameData();
    void setInitDebugData() { initDebugLog(); }
    // These two also save.
    void setInitDataAll();
    void dataAllReset() { setInitDataAll(); }

    // ---- The main file: progress

    int getDBVersion() const { return get(keys::kDBVersion); }
    void setDBVersion(int version) { set(keys::kDBVersion, version); }

    // Things that happen once, counted from 1. Number 1 is the opening.
    void initInitPlay() { reset(keys::kInitializePlay); }
    int getInitPlayBit() const { return get(keys::kInitializePlay); }
    void setInitPlayBit(int bits) { set(keys::kInitializePlay, bits); }
    bool isInitPlay(int number) const { return hasBit(keys::kInitializePlay, bitOf(number)); }
    void setInitPlay(int number, bool on) { setBit(keys::kInitializePlay, bitOf(number), on); }

    void initShowAttention() { reset(keys::kShowAttention); }
    int getShowAttentionBit() const { return get(keys::kShowAttention); }
    void setShowAttentionBit(int bits) { set(keys::kShowAttention, bits); }
    bool isShowAttention(ATT_TYPE type) const { return hasBit(keys::kShowAttention, bitOf(type)); }
    void setShowAttention(ATT_TYPE type, bool on) { setBit(keys::kShowAttention, bitOf(type), on); }

    void initCharaStageNow() { reset(keys::kCharaStageNow); }
    int getCharaStageNow() const { return get(keys::kCharaStageNow); }
    void setCharaStageNow(int value) { set(keys::kCharaStageNow, value); }

    // The events, from 0, that have been shown in this visit to the current stage.
    void initUnlockStoryNowStage() { reset(keys::kUnlockStoryNow); }
    int getUnlockStoryNowStageBit() const { return get(keys::kUnlockStoryNow); }
    void setUnlockStoryNowStageBit(int bits) { set(keys::kUnlockStoryNow, bits); }
    bool isUnlockStoryNowStage(int event) const { return hasBit(keys::kUnlockStoryNow, event); }
    void setUnlockStoryNowStage(int event, bool on) { setBit(keys::kUnlockStoryNow, event, on); }

    // The events, from 0, that have ever been shown.
    void initUnlockStory() { resetEveryStage(keys::kUnlockStory); }
    int getUnlockStoryBit(int stage) const { return get(keys::kUnlockStory.ofStage(stage)); }
    void setUnlockStoryBit(int stage, int bits) { set(keys::kUnlockStory.ofStage(stage), bits); }
    bool isUnlockStory(int stage, int event) const {
        return hasBit(keys::kUnlockStory.ofStage(stage), event);
    }
    void setUnlockStory(int stage, int event, bool on) {
        setBit(keys::kUnlockStory.ofStage(stage), event, on);
    }

    void initUnlockFork() { reset(keys::kUnlockFork); }
    bool isUnlockFork() const { return get(keys::kUnlockFork); }
    void setUnlockFork(bool on) { set(keys::kUnlockFork, on); }

    // The endings that have been reached; index 0 is ending 1.
    void initCharaComplete() { reset(keys::kCharaComplete); }
    int getCharaCompleteBit() const { return get(keys::kCharaComplete); }
    void setCharaCompleteBit(int bits) { set(keys::kCharaComplete, bits); }
    bool isCharaComplete(int index) const { return hasBit(keys::kCharaComplete, index); }
    void setCharaComplete(int index, bool on) { setBit(keys::kCharaComplete, index, on); }

    void initEvolutionCount() { reset(keys::kEvolutionCount); }
    int getEvolutionCount() const { return get(keys::kEvolutionCount); }
    void setEvolutionCount(int value) { set(keys::kEvolutionCount, value); }

    void initUnlockTalk() { reset(keys::kUnlockTalk); }
    bool isUnlockTalk() const { return get(keys::kUnlockTalk); }
    void setUnlockTalk(bool on) { set(keys::kUnlockTalk, on); }

    // How much of the story has been seen, in percent.
    int getCmpPer() const;

    // ---- The sub file: play values

    // The wall clock at the last fall of food.
    void initFoodNormalTimer() { reset(keys::kFoodNormalTimer); }
    double getFoodNormalTimer() const { return get(keys::kFoodNormalTimer); }
    void setFoodNormalTimer(double value) { set(keys::kFoodNormalTimer, value); }

    // Food on the floor.
    void initFoodNormal() { reset(keys::kFoodNormal); }
    int getFoodNormal() const { return get(keys::kFoodNormal); }
    void setFoodNormal(int value) { set(keys::kFoodNormal, value); }

    void initFoodSpecial() { reset(keys::kFoodSpecial); }
    int getFoodSpecial() const { return get(keys::kFoodSpecial); }
    void setFoodSpecial(int value) { set(keys::kFoodSpecial, value); }

    void initExp() { reset(keys::kExperience); }
    int getExp() const { return get(keys::kExperience); }
    void setExp(int value) { set(keys::kExperience, value); }

    void initEmotion() { reset(keys::kEmotion); }
    int getEmotion() const { return get(keys::kEmotion); }
    void setEmotion(int value) { set(keys::kEmotion, value); }

    void initItemGem() { reset(keys::kItemGem); }
    int getItemGem() const { return get(keys::kItemGem); }
    void setItemGem(int value) { set(keys::kItemGem, value); }

    void initItemEmoLike() { reset(keys::kItemEmoLike); }
    int getItemEmoLike() const { return get(keys::kItemEmoLike); }
    void setItemEmoLike(int value) { set(keys::kItemEmoLike, value); }

    void initItemEmoHate() { reset(keys::kItemEmoHate); }
    int getItemEmoHate() const { return get(keys::kItemEmoHate); }
    void setItemEmoHate(int value) { set(keys::kItemEmoHate, value); }

    // Talks left.
    void initTalkEvent() { reset(keys::kTalkEvent); }
    int getTalkEvent() const { return get(keys::kTalkEvent); }
    void setTalkEvent(int value) { set(keys::kTalkEvent, value); }

    // Strokes of the character.
    void initNadeNadeCount() { reset(keys::kNadeNadeCount); }
    int getNadeNadeCount() const { return get(keys::kNadeNadeCount); }
    void setNadeNadeCount(int value) { set(keys::kNadeNadeCount, value); }
    void addNadeNadeCount();

    // ---- The game file: flags and settings

    // Whether the shop's video can be watched.
    void initMovieAd01Enable() { reset(keys::kMovieAdEnable01); }
    bool isMovieAd01Enable() const { return get(keys::kMovieAdEnable01); }
    void setMovieAd01Enable(bool on) { set(keys::kMovieAdEnable01, on); }

    // Whether the guide character, and the ad character, next wait their long delay.
    void initInfoTimerLongFlg() { reset(keys::kInfoTimerLongFlg); }
    bool isInfoTimerLongFlg() const { return get(keys::kInfoTimerLongFlg); }
    void setInfoTimerLongFlg(bool on) { set(keys::kInfoTimerLongFlg, on); }
    void initAdCharaTimerLongFlg() { reset(keys::kAdCharaTimerLongFlg); }
    bool isAdCharaTimerLongFlg() const { return get(keys::kAdCharaTimerLongFlg); }
    void setAdCharaTimerLongFlg(bool on) { set(keys::kAdCharaTimerLongFlg, on); }

    // The data book's "new" marks: on events, the opening, endings and the fork.
    void initDataStoryNew() { resetEveryStage(keys::kDataStoryNew); }
    int getDataStoryNewBit(int stage) const { return get(keys::kDataStoryNew.ofStage(stage)); }
    void setDataStoryNewBit(int stage, int bits) { set(keys::kDataStoryNew.ofStage(stage), bits); }
    bool isDataStoryNew(int stage, int event) const {
        return hasBit(keys::kDataStoryNew.ofStage(stage), event);
    }
    void setDataStoryNew(int stage, int event, bool on) {
        setBit(keys::kDataStoryNew.ofStage(stage), event, on);
    }

    void initDataOpeningNew() { reset(keys::kDataOpeningNew); }
    bool isDataOpeningNew() const { return get(keys::kDataOpeningNew); }
    void setDataOpeningNew(bool on) { set(keys::kDataOpeningNew, on); }

    void initDataCompleteNew() { reset(keys::kDataCompleteNew); }
    int getDataCompleteNewBit() const { return get(keys::kDataCompleteNew); }
    void setDataCompleteNewBit(int bits) { set(keys::kDataCompleteNew, bits); }
    bool isDataCompleteNew(int index) const { return hasBit(keys::kDataCompleteNew, index); }
    void setDataCompleteNew(int index, bool on) { setBit(keys::kDataCompleteNew, index, on); }

    void initDataForkNew() { reset(keys::kDataForkNew); }
    bool isDataForkNew() const { return get(keys::kDataForkNew); }
    void setDataForkNew(bool on) { set(keys::kDataForkNew, on); }

    // Whether the player is never to be asked for a review again.
    void initAppReview() { reset(keys::kAppReview); }
    bool isAppReview() const { return get(keys::kAppReview); }
    void setAppReview(bool on) { set(keys::kAppReview, on); }

    // A LOCALIZE_LANG's number; any other means that none was chosen.
    void initLanguage() { setLanguage(keys::kLanguage.fallback); }
    int getLanguage() const;
    void setLanguage(int language);

    // From 0 to 2. A stored level outside that reads as the nearest.
    void initVolumeLevelBGM() { reset(keys::kVolumeBgm); }
    int getVolumeLevelBGM() const { return volumeLevel(keys::kVolumeBgm); }
    void setVolumeLevelBGM(int value) { set(keys::kVolumeBgm, value); }
    void initVolumeLevelSE() { reset(keys::kVolumeSe); }
    int getVolumeLevelSE() const { return volumeLevel(keys::kVolumeSe); }
    void setVolumeLevelSE(int value) { set(keys::kVolumeSe, value); }
    void initVolumeLevelVOICE() { reset(keys::kVolumeVoice); }
    int getVolumeLevelVOICE() const { return volumeLevel(keys::kVolumeVoice); }
    void setVolumeLevelVOICE(int value) { set(keys::kVolumeVoice, value); }

    void initNotifEnabled() { reset(keys::kNotifEnabled); }
    bool isNotifEnabled() const { return get(keys::kNotifEnabled); }
    void setNotifEnabled(bool on) { set(keys::kNotifEnabled, on); }

    // ---- The debug file, which stays empty without DEBUG_LOG_ENABLED

    void initDebugLog() { clearDebugLog(); }
    void clearDebugLog();
    void addDebugLog(std::string text);
    std::vector<std::string> getDebugLog() const;

    // ---- Not saved

    // Whether the guide character's next offer is a video. The setter flips it.
    bool isInfoTypeMovie() const { return infoTypeMovie_; }
    void setInfoTypeMovie() { infoTypeMovie_ = !infoTypeMovie_; }

    bool isDebugExExtra() const { return debugExExtra_; }
    void setDebugExExtra(bool on) { debugExExtra_ = on; }
    bool isDebugButtonHide() const { return debugButtonHide_; }
    void setDebugButtonHide(bool on) { debugButtonHide_ = on; }
    bool isDebugTalkNotRandom() const { return debugTalkNotRandom_; }
    void setDebugTalkNotRandom(bool on) { debugTalkNotRandom_ = on; }
    int getDebugTalkCount() const { return debugTalkCount_; }
    void setDebugTalkCountReset() { debugTalkCount_ = 0; }
    void setDebugTalkCountAdd() { ++debugTalkCount_; }

    // Runs at start with DEBUG_DB_SET_PARAM: the place to set up a state that is being worked on.
    void setDebug() {}

private:
    static int bitOf(int countedFromOne) { return saturatingAdd(countedFromOne, -1); }
    static int bitOf(ATT_TYPE type) { return bitOf(static_cast<int>(type)); }

    bool loadUsableData();
    void followClock(long long seconds);
    bool loadFile(SaveFile file);
    void saveFile(SaveFile file) const;
    engine::Value::Map& mapOf(SaveFile file) { return maps_[static_cast<std::size_t>(file)]; }
    const engine::Value::Map& mapOf(SaveFile file) const { return maps_[static_cast<std::size_t>(file)]; }

    template <class T>
    T get(const SaveKey<T>& key) const;
    template <class T>
    void set(const SaveKey<T>& key, T value);
    template <class T>
    void reset(const SaveKey<T>& key) {
        set(key, key.fallback);
    }
    template <class T>
    std::string textOf(const SaveKey<T>& key) const;

    void resetEveryStage(const keys::Bits& key);
    bool hasBit(const keys::Bits& key, int bit) const { return checkBitFlag(get(key), bit); }
    void setBit(const keys::Bits& key, int bit, bool on) { set(key, setBitFlag(get(key), bit, on)); }
    int volumeLevel(const keys::Number& key) const;

    std::array<engine::Value::Map, 4> maps_;
    engine::Subscription clockMoved_;
    engine::Value::List debugLog_;
    bool infoTypeMovie_ = true;
    bool debugExExtra_ = false;
    bool debugButtonHide_ = false;
    bool debugTalkNotRandom_ = false;
    int debugTalkCount_ = 0;
};

}  // namespace game
