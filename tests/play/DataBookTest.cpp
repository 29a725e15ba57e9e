/*
 * Opens the data book, replays its entries and checks the marks of new ones, the locked rows, and
 * the picture and voice each replay begins with. The fixture finds rows by their tag within the
 * list, and the "NEW" balloon on the main screen. Each test starts on prepared saves, replays,
 * then returns to play, where the balloon must be gone once nothing new is left.
 */
#include "play/Reading.h"

namespace play {
namespace {

class DataBook : public Reading {
protected:
    const Look list = ofClass("DatabookScrollview");
    const Look balloon = withText("NEW").in(ofClass("DataButton"));
    const Look newMark = withPicture("new.png");

    Look entry(int tag) { return anyButton().tagged(tag).in(list); }
};

TEST_F(DataBook, AtFirstOnlyTheOpeningIsThereAndItIsNewUntilReplayed) {
    startAt();
    EXPECT_TRUE(sees(balloon));
    openPopupWith(kDataBookButton);
    EXPECT_EQ(count(newMark.in(entry(100))), 1);
    EXPECT_EQ(count(newMark), 1);
    EXPECT_FALSE(isEnabled(entry(401)));
    EXPECT_EQ(textOf(entry(300)), "??????");

    forgetEffects();
    doubleTap(entry(100));
    EXPECT_EQ(saved("DataOpeningNew"), 0);
    EXPECT_THAT(sounds(), testing::Each(testing::StartsWith("bgm_"))) << "The rows have no button sound";
    waitUntil(textBox);
    // The replay lies on top of the scenes it came from, so playing it to its end leads back to
    // the list.
    EXPECT_EQ(engine::scenes().depth(), 3u);

    player().goOnUntil(list);
    EXPECT_FALSE(sees(newMark));
    player().returnToPlay();
    EXPECT_FALSE(sees(balloon));
}

TEST_F(DataBook, EachKindOfEntryReplaysInItsOwnPlaceAndLosesItsMark) {
    struct Case {
        int tag;
        const char* unlock;
        const char* mark;
        int bit;
        const char* background;
        const char* firstVoice;
    };
    const Case cases[] = {
        {407, "UnlockStory03", "DataStoryNew03", 0b10, "bg_main_03.png", "voice_stage_030201.mp3"},
        {300, "UnlockForK", "DataForkNew", 1, "bg_main_07.png", "voice_fork_01.mp3"},
        {203, "CharaComplete", "DataCompleteBadNew", 0b1000, "bg_main_02.png", "voice_END_0401.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The opening is new by default, and its mark alone would keep the balloon up after the
        // replay.
        startAt({.stage = 5, .saves = {{c.unlock, c.bit}, {c.mark, c.bit}, {"DataOpeningNew", false}}});
        EXPECT_TRUE(sees(balloon));
        player().startReplay(c.tag);
        waitUntil(textBox);
        EXPECT_EQ(saved(c.mark), 0);
        EXPECT_TRUE(sees(withPicture(c.background)));
        EXPECT_EQ(sounds().back(), c.firstVoice);
        if (c.tag == 203) player().goOnUntil(withPicture("end_04.png"));

        player().returnToPlay();
        EXPECT_FALSE(sees(balloon));
        EXPECT_EQ(saved("CharaStageNow"), 5) << "A replay changes nothing";
    }
}

}  // namespace
}  // namespace play
