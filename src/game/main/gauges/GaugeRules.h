// What the two gauges' values mean: the marks that bring story events, and the emotion that earns a good
// ending.
#pragma once

#include "game/data/Constants.h"
#include "game/data/Numbers.h"

namespace game {

// How far the experience gauge has come. From FirstMark on, the number is that of the story event that is
// due. The numbers travel in CUSTOM_EVENT_EXP_COUNTER_UP_END.
enum class GaugeMark {
    None = 0,
    SpecialFoodCounted = 1,  // No mark was passed, but the main screen is waiting to hear so.
    FirstMark = 2,
    SecondMark = 3,
    Full = STAGE_STORY_NUM + 1,
};

// The last mark that this experience has reached. It is never Full, so that feeding a full gauge still
// counts.
constexpr GaugeMark markReached(int experience, int maximum) {
    GaugeMark reached = GaugeMark::None;
    for (int k = 1; k < STAGE_STORY_NUM; ++k) {
        const int threshold = static_cast<int>(static_cast<float>(maximum) * EX_STORY_MEMORI_PER[k - 1]);
        if (experience >= threshold) reached = static_cast<GaugeMark>(k + 1);
    }
    return reached;
}

struct Meal {
    int experience;  // The new total.
    GaugeMark result;
};

constexpr Meal feed(int experience, int amount, int maximum, bool special) {
    const int total = std::clamp(saturatingAdd(experience, amount), 0, maximum);
    const GaugeMark after = total == maximum ? GaugeMark::Full : markReached(total, maximum);
    if (markReached(experience, maximum) < after) return {total, after};
    return {total, special ? GaugeMark::SpecialFoodCounted : GaugeMark::None};
}

// What a full gauge leads to. Only an evolution knows the next stage then: after the last normal stage the
// fork's answer chooses one of the two branches, and each branch ends.
enum class AfterFullGauge { Evolution, Fork, Ending };

constexpr AfterFullGauge afterFullGauge(int stage) {
    if (stage > STAGE_NORMAL) return AfterFullGauge::Ending;
    if (stage == STAGE_NORMAL && STAGE_EX > 1) return AfterFullGauge::Fork;
    return AfterFullGauge::Evolution;
}

inline constexpr float kFullEmotion = MAX_EMOTION * FILL_EMOTION;

constexpr bool isEmotionFull(int emotion) {
    return static_cast<float>(emotion) >= kFullEmotion;
}

// Each stage after the fork has a good ending, and next to it a bad one.
constexpr int endingFor(int stage, int emotion) {
    const int branch = stage - STAGE_NORMAL;
    if (!ENDING_BAD_ENABLED) return branch;
    return isEmotionFull(emotion) ? 2 * branch - 1 : 2 * branch;
}

}  // namespace game
