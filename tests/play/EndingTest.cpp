/*
 * Plays the last stages through to their endings and checks the save files, the pictures and the
 * popups that follow. Tests fill the gauge for stage 8 or 9, let the player go on until a landmark
 * such as the close button or a popup appears, and then read what was saved. CharaComplete holds
 * one bit for each ending reached, and those bits decide whether the final ending follows.
 */
#include "play/Reading.h"

namespace play {
namespace {

using testing::Contains;

class Ending : public Reading {
protected:
    const Look hint = ofClass("LeadClearPopup");
    const Look reward = ofClass("ClearGetPop");
    const Look strokes = ofClass("NadeNadePop");

    void readToTheEnd() { player().goOnUntil(closeButton); }
    // Up to the moment when a touch leads on.
    void watchThePicture() {
        readToTheEnd();
        tap(closeButton);
        wait(5.1s);
    }
    void touchTheScreen() {
        tap(engine::canvasCentre());
        wait(0.5s);
    }
};

TEST_F(Ending, TheFirstIsRecordedOnceResetsTheGameAndLeadsBackToTheOpening) {
    // Emotion 6999 at stage 8 leads to the ending of bit 1, and the later test's 7000 at stage 9
    // to that of bit 2.
    fillTheGauge({.stage = 8, .emotion = 6999, .saves = {{"ItemEmoHate", 9998}, {"NadeNadeCount", 1234567}}});
    readToTheEnd();
    // The point is taken once, because centreOf would give up as soon as the button is gone.
    const Vec2 close = centreOf(closeButton);
    for (int frame = 0; frame < 4 * 60; ++frame) tap(close);
    EXPECT_EQ(saved("CharaComplete"), 0);
    EXPECT_FALSE(sees(hint));

    wait(3s);
    EXPECT_TRUE(sees(withPicture("end_02.png")));
    const std::pair<const char*, int> expected[] = {
        {"CharaComplete", 0b10}, {"DataCompleteBadNew", 0b10}, {"CharaStageNow", 1}, {"Experience", 0},
        {"Emotion", 0},          {"UnlockStoryNow", 0},        {"ItemEmoLike", 5},   {"ItemEmoHate", 9999}};
    for (const auto& [key, value] : expected) EXPECT_EQ(saved(key), value) << key;

    touchTheScreen();
    EXPECT_THAT(texts(hint), Contains("Again, twice as fast!"));
    player().goOnUntil(reward);
    player().goOnUntil(strokes);
    EXPECT_THAT(texts(strokes), Contains("1,234,567 times"));
    player().goOnUntil(textBox);
    EXPECT_EQ(sounds().back(), "voice_OP_01.mp3");
}

TEST_F(Ending, OneStrokeIsCountedInTheSingularWhereTheLanguageHasOne) {
    const struct {
        const char* language;
        int stroked;
        const char* count;
    } counts[] = {{"en", 1, "1 time"}, {"en", 2, "2 times"}, {"ko", 1, "1번"}};

    for (const auto& [language, stroked, count] : counts) {
        SCOPED_TRACE(count);
        fillTheGauge({.stage = 8, .language = language, .saves = {{"NadeNadeCount", stroked}}});
        player().goOnUntil(strokes);
        EXPECT_THAT(texts(strokes), Contains(count));
    }
}

TEST_F(Ending, ALaterOneHasAnotherButtonOnItsHint) {
    fillTheGauge({.stage = 9, .emotion = 7000, .saves = {{"CharaComplete", 0b0011}}});
    player().goOnUntil(hint);
    EXPECT_EQ(saved("CharaComplete"), 0b0111);
    EXPECT_THAT(texts(hint), Contains("One more first night"));
}

TEST_F(Ending, WithAllFourKnownTheFinalOneFollowsAndOnlyThenIsTheGameReset) {
    for (const int reached : {0b00111, 0b11111}) {
        fillTheGauge({.stage = 9, .saves = {{"CharaComplete", reached}}});
        watchThePicture();
        // 0b00111 gains bit 3 and becomes 0b01111, while 0b11111 stays as it is.
        EXPECT_EQ(saved("CharaComplete"), reached | 0b1111);
        // Still at stage 9: the reset has to wait for the final picture.
        EXPECT_EQ(saved("CharaStageNow"), 9);

        touchTheScreen();
        watchThePicture();
        EXPECT_TRUE(sees(withPicture("end_05.png")));
        EXPECT_EQ(saved("CharaComplete"), 0b11111);
        // Only endings new in this round are marked: 0b11000 after starting from 0b00111, and 0
        // after 0b11111.
        EXPECT_EQ(saved("DataCompleteBadNew"), 0b11111 & ~reached);
        EXPECT_EQ(saved("CharaStageNow"), 1);
        EXPECT_EQ(saved("ItemEmoLike"), 5);
        touchTheScreen();
        EXPECT_TRUE(sees(reward));
    }
}

TEST_F(Ending, TheStrokeCountIsNoPrintfPatternAndAPostIsRewarded) {
    // Must come before the game is launched, which is when a replacement counts. The 45 line
    // breaks put the pattern on the 46th line, and only its first %s may be filled in.
    replaceAsset("db_text_en", std::string(45, '\n').append("%s, 100%n%s\n"));
    fillTheGauge({.stage = 8, .gems = 9998, .saves = {{"NadeNadeCount", 1000}}});
    player().goOnUntil(strokes);
    EXPECT_THAT(texts(strokes), Contains("1,000, 100%n%s"));

    post("ce_TwitterCompleteNadeNade", true);
    EXPECT_EQ(saved("ItemGem"), 10'001) << "Only purchases stop at the cap";
    EXPECT_TRUE(sees(kNotice));
    player().returnToPlay();
}

}  // namespace
}  // namespace play
