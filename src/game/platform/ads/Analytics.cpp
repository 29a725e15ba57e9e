/*
 * Translates the two enums into the strings that the Java analytics class receives.
 */
#include "game/platform/ads/Analytics.h"

#include "game/Prelude.h"

namespace game {
namespace {

constexpr JavaMethod kPostItemEvent{"com/firebase/Analytics/AnalyticsModule", "postItemEvent",
                                    "(Ljava/lang/String;Ljava/lang/String;)V"};

// Both tables are indexed by enum value, so their order must follow the enums: DrinkUsed is 4 and
// gives "drink_item_pop_emo". Category and item are looked up separately, and their pairing is
// left to the caller.
constexpr const char* kCategories[] = {"gem", "drink"};
constexpr const char* kItems[] = {"gem_item_pop_bonus", "gem_item_pop_emo", "gem_exp_zero", "gem_talk_zero",
                                  "drink_item_pop_emo"};

}  // namespace

void Analytics::postItemEvent(ITEM_CATEGORY category, ITEM_NAME item) {
    host().callJava(kPostItemEvent,
                    {kCategories[static_cast<int>(category)], kItems[static_cast<int>(item)]});
}

}  // namespace game
