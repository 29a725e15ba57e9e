// Names for the lines of db_text and the blocks of db_stage_param.
#pragma once

namespace game {

// A line of db_text, counted from 0.
enum class KEY_TEXT {
    // Item popup; the shop also uses the gem unit
    GemName = 0,
    GemUnit = 3,
    LikeItemUnit = 4,
    HateItemUnit = 5,
    ItemTitle = 10,
    BonusTimeHeading = 11,
    BonusTimeExplanation = 12,
    BonusTimePlay = 13,
    BonusTimeGetGems = 14,
    DrinkHeading = 15,
    DrinkExplanation = 16,
    LikeItemName = 17,
    LikeItemEffect = 18,
    LikeItemUse = 19,
    LikeItemBuy = 20,
    HateItemName = 21,
    HateItemEffect = 22,
    HateItemUse = 23,
    HateItemBuy = 24,

    // Talks
    TalksLeft = 6,  // Holds %d.
    TalkAgain = 7,
    TalkEnd = 8,

    // Shop
    ShopTitle = 25,
    ShopBuy = 26,
    ShopWatch = 27,
    ShopVideoReady = 28,
    ShopVideoWait = 29,
    ShopVideoBalloon = 30,
    ShopSecondPackBalloon = 31,
    ShopLastPackBalloon = 32,
    ShopTooManyGems = 97,

    // Review request
    ReviewRequest = 33,
    ReviewAccept = 34,
    ReviewNotNow = 35,

    // After an ending
    EndingHint = 36,
    PlayAgainAfterFirstEnding = 37,
    PlayAgain = 38,
    MoreGames = 39,
    EndingReward = 40,
    EndingRewardItems = 41,
    StrokesOpening = 42,
    StrokesClosing = 43,
    StrokesShareNote = 44,
    StrokesCount = 45,  // Holds %s.

    // Fork
    ForkYes = 47,
    ForkNo = 48,
    ForkConfirm = 49,

    // Data book
    DataBookTitle = 50,
    OpeningTitle = 51,
    ForkTitle = 52,
    Ending1Title = 53,
    Ending2Title = 54,
    Ending3Title = 55,
    Ending4Title = 56,
    Ending5Title = 57,

    // Offers and rewards
    WatchVideo = 61,
    VideoOffer = 62,
    VideoNote = 63,
    VideoThanks = 65,
    GemsReceived = 66,
    CountdownPrefix = 67,
    CountdownUnit = 68,
    ShareOffer = 69,

    // Special food
    SpecialFoodOffer = 70,
    SpecialFoodRefillWithGems = 71,
    SpecialFoodRefillWithVideo = 72,
    SpecialFoodRefilled = 73,
    SpecialFoodAlreadyFull = 74,
    SpecialFoodReminder = 94,

    // Talk count
    TalkOffer = 75,
    TalkRefillWithGems = 76,
    TalkRefillWithVideo = 77,
    TalkRefilled = 78,
    TalkAlreadyFull = 79,
    TalkUnlocked = 82,

    // Bonus time
    BonusTimeShake = 80,
    BonusTimeShakeNote = 81,

    // Settings
    SettingsTitle = 83,
    SettingsMusic = 84,
    SettingsSounds = 85,
    SettingsVoices = 86,
    SettingsNotifications = 87,

    // The emotion gauge's hint
    EmotionHint = 88,
    EmotionHintDrinks = 89,
    EmotionHintItems = 90,

    // Social posts
    PostGeneral = 91,
    PostStrokes = 92,  // Holds %s.

    // Update information
    UpdateInfoUpper = 99,
    UpdateInfoLower = 100,
};

// A block of db_stage_param. Pictures and sounds are named without their extension.
enum class KEY_STAGE_PARAM {
    Background = 0,
    Foreground = 1,
    BodyPicture = 2,
    HeadPicture = 3,
    HairPicture = 4,
    FacePicture = 5,
    FaceCount = 6,  // A number, as are the last three.
    FoodPicture = 7,
    FoodSound = 8,
    GaugeSound = 9,
    StoryPictureSound = 11,
    MainMusic = 12,
    BonusTimeMusic = 13,
    StoryMusic = 14,
    TalkMusic = 15,
    MaxExperience = 16,
    FoodExperience = 17,
    SpecialFoodExperience = 18,
};

}  // namespace game
