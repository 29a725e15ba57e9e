// A tester's walk through a build with the debug button and the debug log: `cmake --preset debug-menu`.
#include "play/Journey.h"

namespace play {
namespace {

class Tester : public Journey {
protected:
    void go(const std::string& button, const std::string& screen) {
        tap(withText(button));
        waitForSceneChange();
        ASSERT_TRUE(sees(ofClass(screen))) << "after " << button;
    }
};

TEST_F(Tester, WalksFromTheDebugButtonThroughTheMenuAndTheLog) {
    // The opening leaves its checkpoints in the log.
    startAt({.gems = 5, .firstPlay = true});
    player().returnToPlay();

    go("デバッグ", "DebugLayer");
    go("ログ表示", "DebugLogLayer");
    const Look list = ofClass("ScrollView");
    const std::vector<std::string> firstLines = texts(list);
    EXPECT_THAT(firstLines, testing::Contains(testing::StartsWith("[BugCheck]")));
    go("閉じる", "DebugLayer");

    go("ボーナスアイテムを5個追加", "MainLayer");
    EXPECT_EQ(saved("ItemGem"), 10);

    go("デバッグ", "DebugLayer");
    go("デバッグボタンを一時的に消す\b", "MainLayer");
    EXPECT_FALSE(sees(withText("デバッグ")));
    restart();
    EXPECT_TRUE(sees(withText("デバッグ")));
}

}  // namespace
}  // namespace play
