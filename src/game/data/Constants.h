// The game's tuning, limits, asset names and event names. The texture key, web addresses, account identifiers
// and debug switches are settings of the build: see cmake/Settings.cmake.
#pragma once

#include <array>

#include "BuildSettings.h"
#include "engine/core/Geometry.h"

namespace game {

// Stages, story and endings
inline constexpr int STAGE_NORMAL = 7;  // Before the fork.
inline constexpr int STAGE_EX = 2;      // After it, one for each branch.
// Stages count from 1, so they run from 1 to 9, with 8 and 9 after the fork.
// GameDM::resetEveryStage resets per-stage entries over just this range.
inline constexpr int STAGE_ALL = STAGE_NORMAL + STAGE_EX;
// A block has more lines than there are stages, 15 against 9, so the two are not interchangeable:
// stepping from block to block by STAGE_ALL would land inside the first one.
inline constexpr int MAX_STAGE = 15;       // Lines in each block of db_stage_param.
// Each event is one bit of a stage's story flags, from bit 0 up, so 3 events make the full mask (1
// << 3) - 1 = 7 in GameDM::getCmpPer. A larger number raises what a stage needs to count as seen,
// for games already saved too.
inline constexpr int STAGE_STORY_NUM = 3;  // Story events in a stage.
// Endings count from 0, unlike stages: with the bad ones enabled, their indices run from 0 to 3.
inline constexpr int MAX_ENDING = 2;       // Good endings; the bad ones double it.
// Part of the completion rate. Switched off, the total in GameDM::getCmpPer falls from 11 to 9, so
// the same seven finished stages show 77 percent in place of 63.
inline constexpr bool ENDING_BAD_ENABLED = true;
inline constexpr int EX_STORY_MEMORI_NUM =
    2;  // Marks on the experience gauge, and how far along it they stand.
// Shares of the gauge's length, in rising order. The count above sets the size: raising it without
// adding a share still compiles, and leaves a 0 here, which is a mark at the very start.
inline constexpr std::array<float, EX_STORY_MEMORI_NUM> EX_STORY_MEMORI_PER{0.33f, 0.66f};
inline constexpr bool TALK_UNLOCK_ENABLED = true;  // Talks are locked until this stage and event.
// The first stage, since stages count from 1.
inline constexpr int TALK_UNLOCK_STAGE = 1;
inline constexpr int TALK_UNLOCK_EVENT = 2;
// Compare it as text, for example through std::string_view. Between two const char* values, ==
// compares addresses.
inline constexpr const char* STORY_EFFECT_TAG = "<<effect>>";  // As a story line, it plays the white flash.
inline constexpr const char* BGM_OPENING = "bgm_op.mp3";
// Longer than the four endings that GameDM::getCmpPer counts, so the size of this list must not be
// taken for the number of endings.
inline constexpr std::array<const char*, 7> BGM_ENDINGS{"bgm_end1.mp3", "bgm_end2.mp3", "bgm_end3.mp3",
                                                        "bgm_end4.mp3", "bgm_end5.mp3", "bgm_end6.mp3",
                                                        "bgm_end7.mp3"};
// Seven entries name only three pictures, bg_end_00.png four times. An entry is told by its place,
// so a repeated one cannot be dropped without shifting those behind it.
inline constexpr std::array<const char*, 7> BG_ENDINGS{"bg_end_01.png",  "bg_end_01.png", "bg_end_00.png",
                                                       "bg_main_02.png", "bg_end_00.png", "bg_end_00.png",
                                                       "bg_end_00.png"};

// Experience and food
inline constexpr bool MAX_EXP_LIMITED = false;  // Brings the next value into use.
inline constexpr int MAX_EXP_LIMITED_COUNT = 100;
inline constexpr int MAX_EXP_DEBUG_UNIT = 100;        // One food's experience in the debug mode.
inline constexpr int MAX_FOOD_NORMAL_FALL = 20;       // Food stops falling at this many.
inline constexpr int MAX_FOOD_NORMAL_EXIST = 300;     // What the debug menu sets.
// As many as MAX_FOOD_NORMAL_EXIST, so the 300 that the debug menu sets can all have an object
// ready. Raising that number alone leaves the surplus without one made in advance.
inline constexpr int INIT_FOOD_NORMAL_INSTANS = 300;  // Food objects made in advance.
inline constexpr float SEC_ESA_FALL_TIME = 2.5f;
inline constexpr int ANIME_NUM_ESA = 1;

// Special food
inline constexpr int MAX_FOOD_SPECIAL = 3;
// One hour. With MAX_FOOD_SPECIAL at 3, an empty stock needs three hours to fill.
inline constexpr float SEC_SP_ESA_TIME = 3600.0f;      // For one to come back.
// Four hours. The debug interval below is two minutes, 120 times shorter.
inline constexpr float SEC_EXP_L_RECOVERY = 14400.0f;  // Between two reward videos.
inline constexpr float SEC_EXP_L_RECOVERY_DEBUG = 120.0f;
// While this is false, the 30 seconds below play no part. It is a compile-time constant, so a
// change takes a new build and cannot be made while the game runs.
inline constexpr bool RECOVERY_TIME_ESA_L_LIMITED = false;  // Brings the short interval into use.
inline constexpr float RECOVERY_TIME_ESA_L_LIMITED_TIME = 30.0f;

// Hearts and emotion
inline constexpr int MAX_HEART = 20;
// Small beside a drink: it takes 225 of these to equal the 450 of EMO_UP_COUNT_USE_ITEM_LIKE.
inline constexpr int HEART_EMO_POINT = 2;
inline constexpr float SEC_HEART_DELETE = 20.0f;
inline constexpr int ANIME_NUM_HEART = 1;
// The scale on which the heart and drink points of this section and the next are to be read.
// Changing it alters the weight of them all: one drink of 450 is 4.5 percent of 10000, but would
// be 9 percent of 5000.
inline constexpr int MAX_EMOTION = 10000;
// The mark is 7000 of 10000. Since 0.7f lies a shade under 0.7, the product rounds to 7000 in
// float but stays just below it in double, where cutting it to an int would give 6999.
inline constexpr float FILL_EMOTION = 0.7f;             // The share of MAX_EMOTION that counts as full.
// Well below 2,147,483,647, the most a 32-bit int holds, so the count + 1 in
// GameDM::addNadeNadeCount cannot overflow. The count stays at this value once it gets there.
inline constexpr int MAX_NADENADE_COUNT = 999'999'999;  // Strokes.

// Drinks
inline constexpr int EMO_UP_COUNT_USE_ITEM_LIKE = 450;
// Already negative, so it is meant to be added like the one above: 450 and -450 cancel out.
// Subtracting it would raise the emotion.
inline constexpr int EMO_DOWN_COUNT_USE_ITEM_HATE = -450;
inline constexpr int EMO_DRINK_NUM_CLEAR = 3;  // Of each, after an ending.
inline constexpr int NUM_EMO_UP_ITEM = 1;      // Used by one tap.
inline constexpr int NUM_EMO_DOWN_ITEM = 1;
inline constexpr int INIT_ITEM_EMO_LIKE = 2;
inline constexpr int INIT_ITEM_EMO_HATE = 2;
inline constexpr int MAX_ITEM_EMO_LIKE = 9999;
inline constexpr int MAX_ITEM_EMO_HATE = 9999;

// Gems: the purse, then prices, then rewards
inline constexpr int INIT_ITEM_GEM = 5;
// Even modest additions can meet this cap: 27 packs of 360 make 9720 and fit, while a 28th makes
// 10080 and does not.
inline constexpr int MAX_ITEM_GEM = 9999;
inline constexpr int ITEM_NUM_PLAY_BONUSSTAGE = 5;
inline constexpr int ITEM_NUM_RECOVERY_EXP_L = 3;
inline constexpr int ITEM_NUM_RECOVERY_TALK_COUNT = 3;
inline constexpr int ITEM_NUM_EMO_UP = 3;
inline constexpr int ITEM_NUM_EMO_DOWN = 3;
// Equal to the 3-gem prices, so one reward pays for one of those, but not for a bonus stage at 5.
inline constexpr int ITEM_NUM_MOVIE_RECOVERY = 3;
inline constexpr int ITEM_NUM_POST_TWITTER = 3;

// Talks
inline constexpr int MAX_TALK_EVENT_NUM = 3;
// The same as the maximum, so a count that starts here has nothing to recover until a talk is
// used.
inline constexpr int INIT_TALK_EVENT_NUM = 3;
inline constexpr float SEC_TALK_EVENT_TIME = 3600.0f;            // For one to come back.
// Equal to SEC_EXP_L_RECOVERY but separate from it: a change to the food's interval does not reach
// the talks, and the other way round.
inline constexpr float SEC_TALKCOUNT_MOVIE_RECOVERY = 14400.0f;  // Between two reward videos.
inline constexpr float SEC_TALKCOUNT_MOVIE_RECOVERY_DEBUG = 120.0f;
inline constexpr bool RECOVERY_TIME_TALK_EVENT_LIMITED = false;  // Brings the short interval into use.
inline constexpr float RECOVERY_TIME_TALK_EVENT_LIMITED_TIME = 30.0f;

// Bonus time
inline constexpr float SEC_BONUS_TIME = 10.0f;

// Shop and purchases
inline constexpr float SEC_SHOP_MOVIE_RECOVERY = 14400.0f;  // Between two reward videos.
inline constexpr float SEC_SHOP_MOVIE_RECOVERY_DEBUG = 120.0f;
// Sizes both arrays below. Raising it without adding entries still compiles, and leaves a pack of
// 0 gems with a null identifier.
inline constexpr int MAX_IAP_ITEM = 4;  // Gem packs.
// Runs in the same order as the identifiers below, so that one index means one pack:
// IN_APP_PURCHASE_ID03 goes with the 150 gems. Reorder both lists or neither.
inline constexpr std::array<int, MAX_IAP_ITEM> PURCHASE_ITEM_NUMS{5, 25, 150, 360};
inline constexpr std::array<const char*, MAX_IAP_ITEM> IN_APP_PURCHASE_IDS{
    IN_APP_PURCHASE_ID01, IN_APP_PURCHASE_ID02, IN_APP_PURCHASE_ID03, IN_APP_PURCHASE_ID04};
// The sign sorts these results: errors are below zero, and everything else is zero or above.
inline constexpr int IAP_RTN_SUCCESS = 0;
inline constexpr int IAP_RTN_PURCHASING = 1;
inline constexpr int IAP_RTN_RESTORE = 2;
// Not an error by its sign. A test for < 0 lets it through as it does a success, while a test for
// != 0 catches it together with the purchasing and restore results.
inline constexpr int IAP_RTN_CANCEL = 3;
inline constexpr int IAP_RTN_ERROR_PURCHASE = -1;
inline constexpr int IAP_RTN_ERROR_PURCHASE_LOCK = -2;
inline constexpr int IAP_RTN_ERROR_OFFLINE = -3;
// The codes skip -4, so they cannot be turned into places in a list of messages by changing the
// sign alone.
inline constexpr int IAP_RTN_ERROR_PRODUCT = -5;
inline constexpr const char* CALLBACK_IAP_PRICE_FOR_POP = "IAPPriceEndCallbackForPop";
inline constexpr const char* CALLBACK_IAP_FOR_POP = "IAPEndCallbackForPop";
inline constexpr const char* CALLBACK_IAP_RESTORE_FOR_POP = "IAPRestoreEndCallbackForPop";

// Guide character
inline constexpr float SEC_SHOW_INFO_CHARA = 1800.0f;  // The long delay before it comes.
inline constexpr float SEC_RESHOW_INFO_CHARA = 90.0f;  // The short one.
inline constexpr float SEC_HIDE_INFO_CHARA = 20.0f;
inline constexpr float SEC_RELOAD_INFO_CHARA = 10.0f;
inline constexpr float SEC_SHOW_INFO_CHARA_DEBUG = 60.0f;
// Longer than the 20 seconds of normal play, unlike the other two debug values here, which shorten
// their delays from 1800 to 60 and from 90 to 10.
inline constexpr float SEC_HIDE_INFO_CHARA_DEBUG = 30.0f;
inline constexpr float SEC_RESHOW_INFO_CHARA_DEBUG = 10.0f;
inline constexpr float SCALE_CHARA_INFO_POUP = 0.8f;
inline constexpr int MAX_INFO_CHARA_NUM = 3;  // Its kinds, and the chance of each.
// The chances add up to 1: the first kind comes 97 times in 100, the second once in 40, the third
// once in 200. Raising one means taking as much from the others, or they stop being true chances.
// A further kind needs its own entry, as the count alone would give it a chance of 0.
inline constexpr std::array<float, MAX_INFO_CHARA_NUM> ADDS_INFO_CHARA_NUM{0.97f, 0.025f, 0.005f};

// Ad character
inline constexpr float SEC_SHOW_AD_CHARA = 600.0f;   // The long delay before it comes.
inline constexpr float SEC_RESHOW_AD_CHARA = 90.0f;  // The short one.
inline constexpr float SEC_SHOW_AD_CHARA_DEBUG = 60.0f;
inline constexpr float SEC_RESHOW_AD_CHARA_DEBUG = 30.0f;
inline constexpr float SEC_RELOAD_AD_CHARA = 10.0f;
inline constexpr int AD_CHARA_SHOW_TIMES = 3;  // Runs in one appearance.
inline constexpr int MAX_AD_CHARA_KOMA = 9;    // Animation frames.

// The small character's figure
inline constexpr float CHARA_MINI_POS_X_CENTER_GAP = 13.0f;
inline constexpr float CHARA_MINI_POS_Y = -218.0f;
inline constexpr float CHARA_MINI_HEAD_X = 160.0f;
inline constexpr float CHARA_MINI_HEAD_Y = 327.0f;
// The two anchors are shares between 0 and 1, not distances like the values around them, so they
// must not be scaled along with those.
inline constexpr float CHARA_MINI_HEAD_ANCHOR_X = 0.5f;
inline constexpr float CHARA_MINI_HEAD_ANCHOR_Y = 0.63f;
inline constexpr float CHARA_MINI_FACE_X = 160.0f;
inline constexpr float CHARA_MINI_FACE_Y = 260.0f;
inline constexpr bool MAIN_CHARA_HAIR_ENAVLED = true;
inline constexpr bool MAIN_CHARA_BODY_ANIMATION = false;
inline constexpr int MAIN_CHARA_BODY_ANIMATION_PATTERN = 2;

// Gauges, menus and popups
inline constexpr float EMO_GAUGE_H_MAX = 144.0f;
inline constexpr float EMO_GAUGE_H_FOOTER = 16.0f;
inline constexpr float EMO_GAUGE_H_UPPER = 16.0f;
inline constexpr float EX_GAUGE_W_MAX = 648.0f;
inline constexpr float EX_GAUGE_W_LEFT = 111.0f;
inline constexpr float EX_GAUGE_W_RIGHT = 13.0f;
inline constexpr float H_MAIN_MENU = -457.0f;
inline constexpr float W_GAP_MAIN_MENU = 180.0f;
inline constexpr float W_INFO_POP_CHARA = 116.0f;
inline constexpr float SIZE_BTN_FONT = 30.0f;
inline constexpr float FONT_SIZE_QA_QUESTION = 40.0f;
inline constexpr float FONT_SIZE_QA_ANSWER = 32.0f;
inline constexpr int MAX_HELP_PAGE = 7;

// Splash and title
inline constexpr float TIME_SPLASH = 0.5f;
inline constexpr bool TITLE_CHARA_VISIBLE = false;
inline constexpr bool TITLE_FUKIDASHI_VISIBLE = true;
inline constexpr bool TITLE_CHARA_FLIP = false;
inline constexpr float TITLE_CHARA_X = 0.0f;
inline constexpr float TITLE_CHARA_Y = 0.0f;
inline constexpr float TITLE_FUKIDASHI_X = -242.0f;
inline constexpr float TITLE_FUKIDASHI_Y = -428.0f;
inline constexpr float H_TITLE_START = -100.0f;
// Equal to H_TITLE_START for now, so a move of the title text that should show on every device has
// to be made in both.
inline constexpr float H_TITLE_START_IPAD = -100.0f;
inline constexpr int SIZE_OUTLINE_TITLE_START = 5;
inline constexpr const char* TXT_TITLE_START = "Touch to Start";
inline constexpr engine::Colour COLOR_TITLE_START = engine::kWhite;
// Gives three components, where kBarColour in ScrollView.cpp gives four, so the opacity is left to
// Colour's own default.
inline constexpr engine::Colour COLOR_TITLE_START_OUTLINE{14, 11, 90};

// Text colours
inline constexpr engine::Colour COLOR_STORY_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_HELP_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_GENERAL_BTN_L_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_GENERAL_BTN_S_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_GENERAL_BTN_BUY_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_GENERAL_BTN_MOVIE_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_QA_BTN_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_STORY_BTN_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_POPUP_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_SHOP_BALLOON_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_SHOP_POP_BALLOON_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_FUKIDASHI_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_SERIF_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_MOVIE_AD_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_INFO_COUNTER_TEXT = engine::kBlack;
inline constexpr engine::Colour COLOR_EXP_COUNTER_TEXT = engine::kWhite;
inline constexpr engine::Colour COLOR_BUTTON_BALLOON_TEXT = engine::kWhite;
inline constexpr engine::Colour COLOR_POPUP_ITEM_TEXT = engine::kWhite;

// Texts that are the same in every language
inline constexpr const char* TXT_LIST_NO_PICTURE = "No Picture";
inline constexpr const char* TXT_LIST_NO_TITLE = "??????";
inline constexpr const char* TXT_TWITTER_ERROR01 = "Tweets Failed";
inline constexpr const char* TXT_PURCHASE_ERROR05 = "";
inline constexpr const char* TXT_PURCHASE_INFO01 = "";

// Sound effects
inline constexpr const char* SE_BUTTON01 = "se_btn.mp3";
inline constexpr const char* SE_EVOLUTION = "se_evolution.mp3";
inline constexpr const char* SE_INFO_SPEAK = "se_info_speak.mp3";
inline constexpr const char* SE_AD_SPEAK = "se_ad_speak.mp3";
inline constexpr const char* SE_EMO_HATE = "se_emo_hate.mp3";
inline constexpr const char* SE_EMO_LIKE = "se_emo_like.mp3";
inline constexpr const char* SE_ESA_DROP = "se_esa_drop.mp3";
inline constexpr const char* SE_EMO_DROP = "se_emo_drop.mp3";

// Recovery timers
inline constexpr int QBTIMER_NO_NORMAL_FOOD = 1;
inline constexpr int QBTIMER_NO_SP_FOOD = 6;
inline constexpr int QBTIMER_NO_TALK_EVENT = 7;
inline constexpr int QBTIMER_NO_MOVIE_MAIN = 10;
inline constexpr int QBTIMER_NO_MOVIE_SHOP = 12;
inline constexpr int QBTIMER_NO_INFO_CHARA = 20;
inline constexpr int QBTIMER_EXPL_RECOVER = 31;
inline constexpr int QBTIMER_TALK_MOVIE_RECOVER = 32;
inline constexpr int QBTIMER_NO_AD_CHARA = 40;

// A language that is switched off uses the English tables.
inline constexpr bool LANG_ZH_HANS_ENABLED = true;
inline constexpr bool LANG_ZH_HANT_ENABLED = true;
inline constexpr bool LANG_KR_ENABLED = true;
// This one and the three below are off, so their players get the English tables. Switching one on
// calls for tables in that language.
inline constexpr bool LANG_TH_ENABLED = false;
inline constexpr bool LANG_FR_ENABLED = false;
inline constexpr bool LANG_IT_ENABLED = false;
inline constexpr bool LANG_ES_ENABLED = false;

// Features
inline constexpr bool WEIBO_ZHS_ENABLED = true;  // In Simplified Chinese, posts go to the Chinese micro-blog.
inline constexpr bool UPDATE_INFO_ENABLED = true;
inline constexpr bool UPPER_MENU_SC_ENABLED = true;
inline constexpr bool UPPER_MENU_SNS_ENABLED = true;
inline constexpr bool SNS_IMAGE_RIMITDD_01 = false;
inline constexpr bool VALID_ANALYSTICS = true;

// Advertising
inline constexpr float ODD_CLOSEPOP_INTERSTITIAL = 0.3f;  // Chances of an interstitial.
inline constexpr float ODD_CLOSESTORY_INTERSTITIAL = 0.5f;
// A chance of 1 leaves nothing to luck, unlike the 3 in 10 and 1 in 2 above.
inline constexpr float ODD_EXP_S_ZERO_INTERSTITIAL = 1.0f;
inline constexpr int AD_ADSTIR_MOVIE_SPOT_ID = 1;
inline constexpr int AD_ADSTIR_IS_SPOT_ID01 = 1;
inline constexpr int AD_ADSTIR_BANNER01_SPOT_ID = 1;
inline constexpr const char* UNITYADS_AD_ID = "video";
// The debug units point to test identifiers from the build's settings. Both banners below share
// one, so they cannot be told apart by their identifier in the debug mode.
inline constexpr const char* AD_ADMOB_IS_UNIT_ID_DEBUG = AD_ADMOB_IS_TEST_ID;
inline constexpr const char* AD_ADMOB_BANNER_UNIT_ID01_DEBUG = AD_ADMOB_BANNER_TEST_ID;
inline constexpr const char* AD_ADMOB_BANNER_UNIT_ID02_DEBUG = AD_ADMOB_BANNER_TEST_ID;

// The special-food reminder
inline constexpr int LOCAL_NOTIF_TAG = 888888608;
inline constexpr const char* LOCAL_NOTIF_ID_EXP_LARGE = "CuerExpLarge";
inline constexpr const char* LOCAL_NOTIF_KEY = "Velloquin";

// Custom events. Each one's listener says what it carries.
inline constexpr const char* CUSTOM_EVENT_GAME_START = "ce_GameStart";
inline constexpr const char* CUSTOM_EVENT_GAME_STOP = "ce_GameStop";
inline constexpr const char* CUSTOM_EVENT_MAIN_BGM_PLAY = "ce_MainBgmPlay";
inline constexpr const char* CUSTOM_EVENT_START_BONUS_STAGE = "ce_StartBonusStage";
inline constexpr const char* CUSTOM_EVENT_MENU_ITEM_BALOON_ACTION = "ce_MenuItemBalloonAction";
inline constexpr const char* CUSTOM_EVENT_MENU_DATA_CHECK_SHOW_NEW = "ce_MenuDataCheckShowNew";
inline constexpr const char* CUSTOM_EVENT_SHOW_AD_INST_CLOSE_POP = "ce_ShowAdInstClosePop";
inline constexpr const char* CUSTOM_EVENT_EXPL_MENU_RECOVER = "ce_ExpLMenuRecover";
inline constexpr const char* CUSTOM_EVENT_EXPL_RECOVER_FROM_ITEM = "ce_ExpLRecoverFromItem";
inline constexpr const char* CUSTOM_EVENT_EXPL_RECOVER_FROM_MOVIE = "ce_ExpLRecoverFromMovie";
inline constexpr const char* CUSTOM_EVENT_CHECK_POP_EXPL_RECOVER_OPEN = "ce_CheckPopExpLRecoverOpen";
inline constexpr const char* CUSTOM_EVENT_TALK_MENU_RECOVER = "ce_TalkMenuRecover";
inline constexpr const char* CUSTOM_EVENT_TALK_MENU_USE_TALK = "ce_TalkMenuUseTalk";
inline constexpr const char* CUSTOM_EVENT_TALK_MENU_UNLOCK_UPDATE = "ce_TalkMenuUnlockUpdate";
inline constexpr const char* CUSTOM_EVENT_TALK_RECOVER_FROM_ITEM = "ce_TalkRecoverFromItem";
inline constexpr const char* CUSTOM_EVENT_TALK_RECOVER_FROM_MOVIE = "ce_TalkRecoverFromMovie";
inline constexpr const char* CUSTOM_EVENT_CHECK_POP_TALKCOUNT_RECOVER_OPEN =
    "ce_CheckPopTalkCountRecoverOpen";
// This text is also the beginning of the next one, so the names have to be compared whole: a match
// on the first letters would take ce_ExpCounterAddSp for this event too.
inline constexpr const char* CUSTOM_EVENT_EXP_COUNTER_ADD = "ce_ExpCounterAdd";
inline constexpr const char* CUSTOM_EVENT_EXP_COUNTER_ADD_SP = "ce_ExpCounterAddSp";
inline constexpr const char* CUSTOM_EVENT_EXP_COUNTER_UP_END = "ce_ExpCounterUpEnd";
inline constexpr const char* CUSTOM_EVENT_EMO_COUNTER_UPDOWN = "ce_EmoCounterUpDown";
inline constexpr const char* CUSTOM_EVENT_EMO_COUNTER_SETZOD = "ce_EmoCounterSetZod";
inline constexpr const char* CUSTOM_EVENT_EMO_COUNTER_SHOW_ATT = "ce_EmoCounterSetShowAtt";
inline constexpr const char* CUSTOM_EVENT_ESA_CHECK_RESHOW = "ce_EsaCheckReshow";
// A normal food has reached the gauge: counted into the experience, or turned away.
inline constexpr const char* CUSTOM_EVENT_ESA_COUNTED = "ce_EsaCounted";
inline constexpr const char* CUSTOM_EVENT_HEART_SHOW = "ce_HeartShow";
inline constexpr const char* CUSTOM_EVENT_HEART_EFFECT_HIGH = "ce_HeartEffectHigh";
inline constexpr const char* CUSTOM_EVENT_HEART_EFFECT_LOW = "ce_HeartEffectLow";
inline constexpr const char* CUSTOM_EVENT_CHARA_MINI_FACE_LIKE_TEMP = "ce_CharaMiniFaceLikeTemp";
inline constexpr const char* CUSTOM_EVENT_CHARA_MINI_FACE_HATE_TEMP = "ce_CharaMiniFaceHateTemp";
inline constexpr const char* CUSTOM_EVENT_POP_HELP_OPEN = "ce_PopHelpOpen";
inline constexpr const char* CUSTOM_EVENT_POP_ITEM_OPEN = "ce_PopItemOpen";
inline constexpr const char* CUSTOM_EVENT_POP_SHOP_OPEN = "ce_PopShopOpen";
inline constexpr const char* CUSTOM_EVENT_POP_GET_OPEN = "ce_PopGetOpen";
inline constexpr const char* CUSTOM_EVENT_POP_EMOATT_OPEN = "ce_PopEmoAttOpen";
// The text is not spelt like the constant, here and in the seven that follow, so a search for one
// does not find the other.
inline constexpr const char* CUSTOM_EVENT_MENU_MAIN_HELP = "ce_EenuMainHelp";
// The text speaks of Twitter where the constant speaks of a setting. Go by the constant when
// looking for its uses.
inline constexpr const char* CUSTOM_EVENT_MENU_MAIN_SETTING = "ce_EenuMainTwitter";
inline constexpr const char* CUSTOM_EVENT_MENU_MAIN_SC = "ce_EenuMainSc";
inline constexpr const char* CUSTOM_EVENT_MENU_MAIN_EXPL = "ce_EenuMainExpL";
inline constexpr const char* CUSTOM_EVENT_MENU_MAIN_TALK = "ce_EenuMainTalk";
inline constexpr const char* CUSTOM_EVENT_MENU_MAIN_SHOP = "ce_EenuMainShop";
inline constexpr const char* CUSTOM_EVENT_MENU_MAIN_DATA = "ce_EenuMainData";
inline constexpr const char* CUSTOM_EVENT_MENU_MAIN_DEBUG = "ce_EenuMainDebug";
inline constexpr const char* CUSTOM_EVENT_COUNT_POP_INFO = "ce_CountPopInfo";
inline constexpr const char* CUSTOM_EVENT_INFOCHARA_SHOW_CANCEL = "ce_InfoCharaShowCancel";
inline constexpr const char* CUSTOM_EVENT_ADCHARA_SHOW_CANCEL = "ce_AdCharaShowCancel";
// Seven places have a completion event of their own, so that a listener to one is not set off by a
// video that was watched for another.
inline constexpr const char* CUSTOM_EVENT_MOVIE_COMPLETE_SHOP_BUTTON = "ce_MovieCompleteShopButton";
inline constexpr const char* CUSTOM_EVENT_MOVIE_COMPLETE_EVOLUTION_POP = "ce_MovieCompleteEvolutionPop";
inline constexpr const char* CUSTOM_EVENT_MOVIE_COMPLETE_EXPL_RECOVER = "ce_MovieCompleteExpLRecover";
inline constexpr const char* CUSTOM_EVENT_MOVIE_COMPLETE_TALK_RECOVER01 = "ce_MovieCompleteTalkRecover01";
inline constexpr const char* CUSTOM_EVENT_MOVIE_COMPLETE_TALK_RECOVER02 = "ce_MovieCompleteTalkRecover02";
inline constexpr const char* CUSTOM_EVENT_MOVIE_COMPLETE_INFO_CHARA = "ce_MovieCompleteInfoChara";
inline constexpr const char* CUSTOM_EVENT_MOVIE_COMPLETE_AD_CHARA = "ce_MovieCompleteAdChara";
inline constexpr const char* CUSTOM_EVENT_TWITTER_COMPLETE_EVOLUTION = "ce_TwitterCompleteEvolution";
inline constexpr const char* CUSTOM_EVENT_TWITTER_COMPLETE_INFOCHARA = "ce_TwitterCompleteInfoChara";
inline constexpr const char* CUSTOM_EVENT_TWITTER_COMPLETE_NADENADE = "ce_TwitterCompleteNadeNade";

}  // namespace game
