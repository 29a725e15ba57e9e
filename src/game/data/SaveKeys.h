// Everything that the save files hold: each key's kind, file, name and default.
#pragma once

#include <optional>

#include "game/data/Constants.h"

namespace game {

// Which file a key is kept in. Files are saved one by one, so after a kill two keys in different
// files can be out of step, while the order of the saves decides which one is ahead.
enum class SaveFile { Main, Sub, Game, Debug };

// An aggregate, filled in by position: file, name, fallback. A field added before the fallback
// would shift the values of the constants below.
template <class T>
struct SaveKey {
    SaveFile file;
    const char* name;
    T fallback;
    std::optional<int> stage =
        std::nullopt;  // Follows the name as two digits, where each stage has its own key.

    // Gives a copy and leaves the shared constant as it is. With 3, the copy's name is followed by
    // 03.
    constexpr SaveKey ofStage(int number) const { return {file, name, fallback, number}; }
};

namespace keys {

using Number = SaveKey<int>;
using Bits = SaveKey<int>;
using Flag = SaveKey<bool>;
using Time = SaveKey<double>;

// Progress
inline constexpr Number kDBVersion{SaveFile::Main, "DBVersion", 2};
// Bits and Number are the same type, so the compiler will not notice a set of bits used as a
// count.
inline constexpr Bits kInitializePlay{SaveFile::Main, "InitializePlay", 0};
inline constexpr Bits kShowAttention{SaveFile::Main, "ShowAttention", 0};
// Starts at 1, the lowest stage that currentStage() lets through.
inline constexpr Number kCharaStageNow{SaveFile::Main, "CharaStageNow", 1};
inline constexpr Bits kUnlockStoryNow{SaveFile::Main, "UnlockStoryNow", 0};
inline constexpr Bits kUnlockStory{SaveFile::Main, "UnlockStory", 0};
// The stored name ends in a capital K. The string, not the constant, identifies the saved value,
// so correcting its spelling would cut off what players have already saved.
inline constexpr Flag kUnlockFork{SaveFile::Main, "UnlockForK", false};
inline constexpr Bits kCharaComplete{SaveFile::Main, "CharaComplete", 0};
inline constexpr Number kEvolutionCount{SaveFile::Main, "EvolutionCount", 0};
// The reverse of the switch: with TALK_UNLOCK_ENABLED true, talks start locked; with false, there
// is nothing to unlock.
inline constexpr Flag kUnlockTalk{SaveFile::Main, "UnlockTalk", !TALK_UNLOCK_ENABLED};

// Play values
inline constexpr Time kFoodNormalTimer{SaveFile::Sub, "FoodNormalTimer", 9999999999.0};
inline constexpr Number kFoodNormal{SaveFile::Sub, "FoodNormal", 0};
// Starts at its maximum, unlike the normal food, which starts at 0.
inline constexpr Number kFoodSpecial{SaveFile::Sub, "FoodSpecial", MAX_FOOD_SPECIAL};
inline constexpr Number kExperience{SaveFile::Sub, "Experience", 0};
inline constexpr Number kEmotion{SaveFile::Sub, "Emotion", 0};
inline constexpr Number kItemGem{SaveFile::Sub, "ItemGem", INIT_ITEM_GEM};
inline constexpr Number kItemEmoLike{SaveFile::Sub, "ItemEmoLike", INIT_ITEM_EMO_LIKE};
inline constexpr Number kItemEmoHate{SaveFile::Sub, "ItemEmoHate", INIT_ITEM_EMO_HATE};
inline constexpr Number kTalkEvent{SaveFile::Sub, "TalkEvent", INIT_TALK_EVENT_NUM};
inline constexpr Number kNadeNadeCount{SaveFile::Sub, "NadeNadeCount", 0};

// Flags and settings
inline constexpr Flag kMovieAdEnable01{SaveFile::Game, "MovieAdEnable01", true};
inline constexpr Flag kInfoTimerLongFlg{SaveFile::Game, "InfoTimerLongFlg", false};
inline constexpr Flag kAdCharaTimerLongFlg{SaveFile::Game, "AdCharaTimerLongFlg", false};
inline constexpr Bits kDataStoryNew{SaveFile::Game, "DataStoryNew", 0};
// Starts set, where the story, complete and fork marks next to it start clear.
inline constexpr Flag kDataOpeningNew{SaveFile::Game, "DataOpeningNew", true};
// The stored name differs from the constant's here too, and has to stay as it is.
inline constexpr Bits kDataCompleteNew{SaveFile::Game, "DataCompleteBadNew", 0};
inline constexpr Flag kDataForkNew{SaveFile::Game, "DataForkNew", false};
inline constexpr Flag kAppReview{SaveFile::Game, "AppReview", false};
inline constexpr Number kLanguage{SaveFile::Game, "Language", -1};
inline constexpr Number kVolumeBgm{SaveFile::Game, "VolumeBgm", 1};
inline constexpr Number kVolumeSe{SaveFile::Game, "VolumeSe", 2};
inline constexpr Number kVolumeVoice{SaveFile::Game, "VolumeVoice", 2};
inline constexpr Flag kNotifEnabled{SaveFile::Game, "NotifEnabled", true};

}  // namespace keys
}  // namespace game
