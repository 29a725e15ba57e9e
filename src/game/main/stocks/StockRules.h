// Special food and talks are both stocks: a few at most, one back every hour, and all at once for gems or a
// reward video. This is what sets the two apart; the code in this folder serves both.
#pragma once

#include "game/data/Constants.h"
#include "game/data/GameDM.h"
#include "game/data/Services.h"
#include "game/data/TableKeys.h"
#include "game/main/popups/GetPop.h"
#include "game/platform/publisher/Vynmanager.h"

namespace game {

// The popup, controller, timer and button keep a reference to these rules, not a copy, so an
// instance must outlive them, as the constants below do.
struct StockRules {
    // Two separate waits. An unwatched video costs the player just the cool-down; a watched one
    // also starts waitSeconds.
    struct Video {
        // For RefillVideoTimer. The timerNumber further down belongs to the timer in StockButton
        // that brings single units back.
        int timerNumber;
        int waitSeconds;  // After a refill by video, until the next is offered.
        const char* command;
        Vynmanager::Video coolDown;  // The publisher's shorter wait, which starts when a video is asked for.
        // Called on the Vynmanager instance just before the command is sent.
        void (Vynmanager::*startCoolDown)();
    };
    struct Texts {
        KEY_TEXT offer;
        KEY_TEXT refillWithGems;
        KEY_TEXT refillWithVideo;
        KEY_TEXT alreadyFull;
    };
    // A refill by video passes through videoEnded, videoWatched and refill in that order; one for
    // gems goes from gemsPaid to refill. StockButton hears the last and fills the stock.
    struct Events {
        const char* foundEmpty;
        const char* gemsPaid;
        const char* videoWatched;
        const char* videoEnded;  // Carries whether it was watched to its end.
        const char* refill;
    };

    // Both are called on gdm() and must belong to the same stock, or spending would lower one
    // count while the other is read.
    int (GameDM::*getSaved)() const;
    void (GameDM::*setSaved)(int);
    // Also the highest number in the badge's picture names, so raising it calls for a picture for
    // each new count.
    int capacity;
    int timerNumber;
    // Seconds for one unit to come back; several intervals may be credited together.
    int secondsEach;
    // The same figure decides whether the buy button starts enabled and how much is spent.
    int gemPrice;
    const char* icon;
    GetPop::ItemType notice;
    Video video;
    Texts texts;
    Events events;

    // With a capacity of 3, a saved 7 counts as 3 and a saved -1 as 0. The comparisons below can
    // therefore test for equality, even if the save holds more than a since lowered capacity.
    int count() const { return std::clamp((gdm().*getSaved)(), 0, capacity); }
    bool isEmpty() const { return count() == 0; }
    bool isFull() const { return count() == capacity; }
    // Writes the number as given, so the caller keeps it in range: spendOne refuses at zero, and
    // timerEventCallback caps at capacity.
    void save(int count) const {
        (gdm().*setSaved)(count);
        gdm().saveSubData();
    }
};

// The conditions on the limited and debug constants are settled at compile time. Designated
// initialisers must follow the order of declaration, and a field left out becomes zero or null
// without an error, so a new field needs a value in both stocks.
inline constexpr StockRules kSpecialFoodStock{
    .getSaved = &GameDM::getFoodSpecial,
    .setSaved = &GameDM::setFoodSpecial,
    .capacity = MAX_FOOD_SPECIAL,
    .timerNumber = QBTIMER_NO_SP_FOOD,
    .secondsEach = int(RECOVERY_TIME_ESA_L_LIMITED ? RECOVERY_TIME_ESA_L_LIMITED_TIME : SEC_SP_ESA_TIME),
    .gemPrice = ITEM_NUM_RECOVERY_EXP_L,
    .icon = "main_ui_exp.png",
    .notice = GetPop::ItemType::SpecialFood,
    .video = {.timerNumber = QBTIMER_EXPL_RECOVER,
              .waitSeconds = int(DEBUG_EXPL_RECOVER ? SEC_EXP_L_RECOVERY_DEBUG : SEC_EXP_L_RECOVERY),
              .command = "ShowVideo_Exp",
              .coolDown = Vynmanager::Video::Exp,
              .startCoolDown = &Vynmanager::SetExpCD},
    .texts = {.offer = KEY_TEXT::SpecialFoodOffer,
              .refillWithGems = KEY_TEXT::SpecialFoodRefillWithGems,
              .refillWithVideo = KEY_TEXT::SpecialFoodRefillWithVideo,
              .alreadyFull = KEY_TEXT::SpecialFoodAlreadyFull},
    .events = {.foundEmpty = CUSTOM_EVENT_CHECK_POP_EXPL_RECOVER_OPEN,
               .gemsPaid = CUSTOM_EVENT_EXPL_RECOVER_FROM_ITEM,
               .videoWatched = CUSTOM_EVENT_EXPL_RECOVER_FROM_MOVIE,
               .videoEnded = CUSTOM_EVENT_MOVIE_COMPLETE_EXPL_RECOVER,
               .refill = CUSTOM_EVENT_EXPL_MENU_RECOVER},
};

// The event names must differ from the special food's. Controllers and buttons listen by name
// alone, so a shared name would open both offers or refill both stocks.
inline constexpr StockRules kTalkStock{
    .getSaved = &GameDM::getTalkEvent,
    .setSaved = &GameDM::setTalkEvent,
    .capacity = MAX_TALK_EVENT_NUM,
    .timerNumber = QBTIMER_NO_TALK_EVENT,
    .secondsEach =
        int(RECOVERY_TIME_TALK_EVENT_LIMITED ? RECOVERY_TIME_TALK_EVENT_LIMITED_TIME : SEC_TALK_EVENT_TIME),
    .gemPrice = ITEM_NUM_RECOVERY_TALK_COUNT,
    .icon = "main_ui_emo.png",
    .notice = GetPop::ItemType::Talks,
    .video = {.timerNumber = QBTIMER_TALK_MOVIE_RECOVER,
              .waitSeconds = int(DEBUG_TALKCOUNT_MOVIE_RECOVER ? SEC_TALKCOUNT_MOVIE_RECOVERY_DEBUG
                                                               : SEC_TALKCOUNT_MOVIE_RECOVERY),
              .command = "ShowVideo_Talk",
              .coolDown = Vynmanager::Video::Talk,
              .startCoolDown = &Vynmanager::SetTalkCD},
    .texts = {.offer = KEY_TEXT::TalkOffer,
              .refillWithGems = KEY_TEXT::TalkRefillWithGems,
              .refillWithVideo = KEY_TEXT::TalkRefillWithVideo,
              .alreadyFull = KEY_TEXT::TalkAlreadyFull},
    .events = {.foundEmpty = CUSTOM_EVENT_CHECK_POP_TALKCOUNT_RECOVER_OPEN,
               .gemsPaid = CUSTOM_EVENT_TALK_RECOVER_FROM_ITEM,
               .videoWatched = CUSTOM_EVENT_TALK_RECOVER_FROM_MOVIE,
               .videoEnded = CUSTOM_EVENT_MOVIE_COMPLETE_TALK_RECOVER01,
               .refill = CUSTOM_EVENT_TALK_MENU_RECOVER},
};

}  // namespace game
