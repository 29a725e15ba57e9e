/*
 * Holds the player's progress as one map of text entries for each save file, read and written
 * through typed keys. At the start, create loads the maps or, when the main one is empty or its
 * version too low, backs the files up and writes fresh ones. After that, set changes memory alone:
 * a value reaches the disk when its whole file is saved, so a change has to be followed by a save.
 * The clock handler does both itself.
 */
#include "game/data/GameDM.h"

#include <algorithm>
#include <type_traits>

#include "engine/storage/Files.h"
#include "game/Prelude.h"

namespace game {
namespace {

constexpr const char* kDebugLogKey = "DebugLog";
// 1 << 30 is the highest power of two in a 32-bit int. Bit 31 is the sign.
constexpr int kHighestBit = 30;
constexpr int kLoudestLevel = 2;

const char* fileName(SaveFile file) {
    // In the order of SaveFile's values, which serve as the index. A changed name would no longer
    // find the saves that players already have.
    constexpr std::array kNames{"KV_data_main", "KV_data_sub", "KV_data_game", "KV_data_debug"};
    return kNames[static_cast<std::size_t>(file)];
}

template <class T>
std::string entryName(const SaveKey<T>& key) {
    // A key named Story becomes Story03 for stage 3, and stays Story without a stage.
    return key.stage ? formatted("%s%02d", key.name, *key.stage) : key.name;
}

template <class T>
std::string encode(T value) {
    // %lf writes all the digits and no exponent, so that a large time reads back whole.
    return formatted(std::is_floating_point_v<T> ? "%lf" : "%d", value);
}

int maskOf(int bit) {
    // A bit out of range gives an empty mask: checkBitFlag then answers false, and setBitFlag
    // returns the bits unchanged.
    return bit >= 0 && bit <= kHighestBit ? 1 << bit : 0;
}

}  // namespace

template <class T>
std::string GameDM::textOf(const SaveKey<T>& key) const {
    const Value::Map& map = mapOf(key.file);
    const auto entry = map.find(entryName(key));
    if (entry == map.end()) return encode(key.fallback);
    // Another writer may have stored a real number. Its shortest text, such as 1e+06, would read as 1.
    const Value& value = entry->second;
    return value.is<double>() ? encode(value.asDouble()) : value.asText();
}

template <class T>
T GameDM::get(const SaveKey<T>& key) const {
    if constexpr (std::is_same_v<T, bool>) {
        // Any positive number counts as true, so 2 does, while 0 and -1 do not.
        return leadingNumber<int>(textOf(key)) > 0;
    } else {
        return leadingNumber<T>(textOf(key));
    }
}

template <class T>
void GameDM::set(const SaveKey<T>& key, T value) {
    mapOf(key.file).insert_or_assign(entryName(key), encode(value));
}

// The templates are defined in this file, so other files can link only to the types listed here. A
// new type of key needs its own pair of lines.
template bool GameDM::get(const keys::Flag&) const;
template int GameDM::get(const keys::Number&) const;
template double GameDM::get(const keys::Time&) const;
template void GameDM::set(const keys::Flag&, bool);
template void GameDM::set(const keys::Number&, int);
template void GameDM::set(const keys::Time&, double);

Handle<GameDM> GameDM::create() {
    auto store = make<GameDM>();
    if (!store->loadUsableData() || DEBUG_DB_FORCE_INIT) store->setInitDataAll();
    if (DEBUG_DB_SET_PARAM) store->setDebug();
    store->clockMoved_ = engine::Engine::current().events().subscribe(
        engine::Engine::kClockMoved,
        [&saved = *store](const Value& seconds) { saved.followClock(seconds.asWhole()); });
    return store;
}

// The food's time of the last fall is the wall clock's, and moves with a change of it during play, as the
// timers' starts do, on any screen. Saved at once: play may be stopped, and no fall save it for a long while.
void GameDM::followClock(long long seconds) {
    const double stamp = getFoodNormalTimer();
    if (stamp == keys::kFoodNormalTimer.fallback) return;  // No fall yet.
    // With a last fall at 1000 and the clock put forward by 3600, the stamp becomes 4600, and the
    // time since the fall stays the same.
    setFoodNormalTimer(stamp + double(seconds));
    saveSubData();
}

bool GameDM::loadUsableData() {
    if (loadMainData()) {
        logLine("DBバージョン:[%d]", getDBVersion());
        loadSubData();
        loadGameData();
        if (DEBUG_LOG_ENABLED) loadDebugData();
        // A version higher than the current one passes as well. Raising the fallback makes older
        // saves start afresh.
        if (getDBVersion() >= keys::kDBVersion.fallback) return true;
    }
    // The reset is about to overwrite these, and they may be all that is left of someone's game.
    for (const SaveFile file : {SaveFile::Main, SaveFile::Sub, SaveFile::Game})
        files().backUpSave(fileName(file));
    return false;
}

bool GameDM::checkBitFlag(int bits, int number) {
    return (bits & maskOf(number)) != 0;
}

int GameDM::setBitFlag(int bits, int number, bool on) {
    // With bits 1 and number 2, on gives 5, and off turns 5 back into 1.
    return on ? bits | maskOf(number) : bits & ~maskOf(number);
}

Value::Map GameDM::load(std::string_view name) {
    return files().readSave(name);
}

Value::Map GameDM::LoadBundlePlist(std::string_view name) {
    return files().readAssetMap(formatted("%s.plist", name));
}

void GameDM::save(const Value::Map& map, std::string_view name) {
    files().writeSave(name, map, [path = files().savePath(name)](bool written) {
        logLine(written ? "Data Save:[Success]:%s" : "Data Save:[Faild!!]:%s", path);
    });
}

bool GameDM::loadFile(SaveFile file) {
    // Replaces the whole map, so changes that were not saved are lost.
    mapOf(file) = load(fileName(file));
    return !mapOf(file).empty();
}

void GameDM::saveFile(SaveFile file) const {
    save(mapOf(file), fileName(file));
}

// Unlike loadUsableData, this ignores empty files and old versions.
void GameDM::loadDataAll() {
    loadMainData();
    loadSubData();
    loadGameData();
}

void GameDM::saveDataAll() const {
    saveMainData();
    saveSubData();
    saveGameData();
}

void GameDM::setInitDataAll() {
    setInitMainData();
    setInitSubData();
    setInitGameData();
    setInitDebugData();
    // Writes the main, sub and game files. The debug data set above is not among them.
    saveDataAll();
}

void GameDM::setInitMainData() {
    reset(keys::kDBVersion);
    initInitPlay();
    initShowAttention();
    initCharaStageNow();
    initUnlockStoryNowStage();
    initUnlockStory();
    initUnlockFork();
    initCharaComplete();
    initEvolutionCount();
    initUnlockTalk();
}

void GameDM::setInitSubData() {
    initFoodNormalTimer();
    initFoodNormal();
    initFoodSpecial();
    initExp();
    initEmotion();
    initItemGem();
    initItemEmoLike();
    initItemEmoHate();
    initTalkEvent();
    initNadeNadeCount();
}

void GameDM::setInitGameData() {
    initMovieAd01Enable();
    initInfoTimerLongFlg();
    initAdCharaTimerLongFlg();
    initDataStoryNew();
    initDataOpeningNew();
    initDataCompleteNew();
    initDataForkNew();
    initAppReview();
    initLanguage();
    initVolumeLevelBGM();
    initVolumeLevelSE();
    initVolumeLevelVOICE();
    initNotifEnabled();
}

void GameDM::resetEveryStage(const keys::Bits& key) {
    for (int stage = 1; stage <= STAGE_ALL; ++stage) reset(key.ofStage(stage));
}

// The two stages after the fork and the final ending do not count.
int GameDM::getCmpPer() const {
    constexpr int kEndings = ENDING_BAD_ENABLED ? MAX_ENDING * 2 : MAX_ENDING;
    constexpr int kTotal = kEndings + STAGE_NORMAL;
    // Three events give 7. A stage with flags 5 lacks its second event and does not count.
    constexpr int kEveryEvent = (1 << STAGE_STORY_NUM) - 1;

    int seen = 0;
    for (int stage = 1; stage <= STAGE_NORMAL; ++stage) {
        if ((getUnlockStoryBit(stage) & kEveryEvent) == kEveryEvent) ++seen;
    }
    for (int index = 0; index < kEndings; ++index) {
        if (isCharaComplete(index)) ++seen;
    }
    const float ratio = static_cast<float>(seen) / kTotal;
    // Cuts the fraction off, so 10 of 11 shows as 90, and 100 appears only when everything has
    // been seen.
    const int percent = static_cast<int>(ratio * 100.0f);
    logLine("コンプ率計算:[%d] / [%d] = [%f] = [%d％]", seen, kTotal, ratio, percent);
    return percent;
}

void GameDM::addNadeNadeCount() {
    const int count = getNadeNadeCount();
    if (count < MAX_NADENADE_COUNT) setNadeNadeCount(count + 1);
}

int GameDM::getLanguage() const {
    logLine("DBの言語設定取得:[%s]", textOf(keys::kLanguage));
    return get(keys::kLanguage);
}

void GameDM::setLanguage(int language) {
    logLine("DBの言語設定変更:[%d]", language);
    set(keys::kLanguage, language);
}

int GameDM::volumeLevel(const keys::Number& key) const {
    // Keeps a stray saved level usable: 7 becomes 2, and -1 becomes 0.
    return std::clamp(get(key), 0, kLoudestLevel);
}

void GameDM::clearDebugLog() {
    if (!DEBUG_LOG_ENABLED) return;
    debugLog_.clear();
    mapOf(SaveFile::Debug)[kDebugLogKey] = debugLog_;
}

void GameDM::addDebugLog(std::string text) {
    if (!DEBUG_LOG_ENABLED) return;
    debugLog_.emplace_back(std::move(text));
    // The entry is replaced by the full list each time, which keeps the map ready for a save.
    mapOf(SaveFile::Debug)[kDebugLogKey] = debugLog_;
}

std::vector<std::string> GameDM::getDebugLog() const {
    if (!DEBUG_LOG_ENABLED) return {};
    // Reads the map and not debugLog_, so lines that came from a loaded file are found too.
    const Value::Map& map = mapOf(SaveFile::Debug);
    const auto entry = map.find(kDebugLogKey);
    if (entry == map.end()) return {};
    std::vector<std::string> lines;
    for (const Value& line : entry->second.asList()) lines.push_back(line.asText());
    return lines;
}

}  // namespace game
