/*
 * Plays the game at length with the plain player: once from a fresh install through the endings
 * and some replays, and once from stage 8 through the buttons of the main screen. The player finds
 * the way, and the tests check what is left behind in the save, the sounds and the scene. Later
 * checks build on the earlier play, so the steps cannot be reordered.
 */
#include "game/data/GameDM.h"
#include "game/data/Services.h"
#include "play/Journey.h"

namespace play {
namespace {

using PlayThrough = Journey;

TEST_F(PlayThrough, AFreshInstallReachesEveryEndingAndRemembersThem) {
    launch();
    player().returnToPlay();

    // The fifth ending follows the fourth.
    for (const auto& [ending, reached] : {std::pair{1, 0b1}, {2, 0b11}, {3, 0b111}, {4, 0b11111}}) {
        player().playToEnding(ending);
        // One bit for each ending reached so far, so an earlier ending that was forgotten fails
        // here as well.
        ASSERT_EQ(saved("CharaComplete"), reached);
    }
    EXPECT_EQ(game::gdm().getCmpPer(), 100);

    // Talks alone earned the good endings: no stroke, and every gem and drink is still there.
    EXPECT_EQ(saved("NadeNadeCount"), 0);
    EXPECT_EQ(saved("ItemGem"), 5);
    EXPECT_EQ(saved("ItemEmoLike"), 2 + 4 * 3);

    // A weak handle does not keep the node alive, so the comparison at the end shows that the
    // replays left this very screen standing.
    const engine::WeakHandle<Node> mainScreen = handleTo(find(ofClass("MainLayer")));
    const std::pair<int, const char*> replays[] = {{100, "voice_OP_01.mp3"},
                                                   {426, "voice_stage_090301.mp3"},
                                                   {300, "voice_fork_01.mp3"},
                                                   {204, "voice_END_0501.mp3"}};
    for (const auto& [entry, firstVoice] : replays) {
        forgetEffects();
        player().startReplay(entry);
        waitUntil(ofClass("DatabookLayer"));
        player().goOnUntil(ofClass("DatabookPopup"));
        EXPECT_THAT(sounds(), testing::IsSupersetOf({firstVoice, "bgm_main_01.mp3"}));
    }
    player().returnToPlay();
    EXPECT_EQ(&find(ofClass("MainLayer")), mainScreen.lock().get());
    EXPECT_THAT(boxes(), testing::IsEmpty());
}

TEST_F(PlayThrough, EveryButtonOfTheMainScreenLeadsBackToPlay) {
    startAt({.stage = 8});
    std::vector<Vec2> buttons;  // All but the gem balloon, which is only for show.
    for (const Node* button : all(anyButton() && withPicture("main_ui_[!s]*")))
        buttons.push_back(button->boxOnCanvas().centre());
    // Without this, a pattern that found nothing would let the loop pass untried.
    ASSERT_GE(buttons.size(), 7u);
    for (const Vec2 button : buttons) {
        tap(button);
        wait(0.5s);
        EXPECT_FALSE(player().isPlaying()) << screen();
        player().returnToPlay();
    }

    back();
    player().returnToPlay();
    EXPECT_FALSE(hasEnded());
}

}  // namespace
}  // namespace play
