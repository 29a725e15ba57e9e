// The debug menu and its table checker. The way in from the main screen is tested in tests/debug_menu.
#include <filesystem>
#include <regex>
#include <sstream>

#include "game/shell/TransScenes.h"
#include "game/toolkit/Screens.h"
#include "play/Journey.h"

namespace play {
namespace {

using engine::Value;
using game::gdm;
using testing::ElementsAre;

// The checker's whole report when it finds no errors, compared in full.
constexpr const char* kNoErrors = "エラーは見つかりませんでした";

class DebugMenu : public Journey {
protected:
    void openMenu() {
        // Goes straight to the menu's scene, without the button on the main screen.
        game::gts().toDebugScene();
        waitForSceneChange();
    }
    // Waits for a new scene after the tap, so it suits only items that lead to one.
    void choose(const std::string& item) {
        tap(withText(item));
        waitForSceneChange();
    }
    std::string runChecker() {
        // Drops the boxes of earlier runs. Otherwise the wait below would be over at once, and
        // front() would return an old report.
        forgetEffects();
        choose("パラメータチェッカー");
        EXPECT_TRUE(sees(withText("チェック中.....")));
        waitUntil([&] { return !boxes().empty(); }, 1.1s);
        closePopup(ofClass("MessagePop"));
        // The box was recorded when it was shown, so its text can still be read after the popup is
        // closed.
        return boxes().front();
    }
};

TEST_F(DebugMenu, EditsAreSavedOnTheWayBackToTheMainScreen) {
    struct Row {
        const char* item;
        Value::Map before;
        std::map<std::string, int> after;
    };
    // Only the keys listed under after are checked. Values that add up stop at a limit: 2 gems and
    // 5 more make 7, but 9997 and 5 more stay at 9999. The 7 and 31 of the completed data are
    // 0b111 and 0b11111, with every bit up to the highest set. The \b in an item is a backspace
    // character and part of the text to find.
    const Row rows[] = {
        {"データ初期化（リセット）",
         {{"CharaStageNow", 4}, {"UnlockForK", 1}},
         {{"CharaStageNow", 1}, {"UnlockForK", 0}}},
        {"データコンプ状態にする",
         {},
         {{"UnlockStory01", 7},
          {"UnlockStory09", 7},
          {"CharaComplete", 31},
          {"UnlockForK", 1},
          {"UnlockTalk", 1}}},
        {"エサを50個落とす", {{"FoodNormal", 30}}, {{"FoodNormal", 130}}},
        {"エサを50個落とす", {{"FoodNormal", 250}}, {{"FoodNormal", 300}}},
        {"分岐直前に移動する\b", {}, {{"CharaStageNow", 7}, {"UnlockStoryNow", 7}, {"UnlockTalk", 1}}},
        {"経験値大を全回復", {{"FoodSpecial", 0}}, {{"FoodSpecial", 3}}},
        {"会話回数を全回復", {{"TalkEvent", 0}}, {{"TalkEvent", 3}}},
        {"感情ゲージを80%にする", {}, {{"Emotion", 8000}}},
        {"感情ゲージを0%にする", {{"Emotion", 500}}, {{"Emotion", 0}}},
        {"ボーナスアイテムを5個追加", {{"ItemGem", 2}}, {{"ItemGem", 7}}},
        {"ボーナスアイテムを5個追加", {{"ItemGem", 9997}}, {{"ItemGem", 9999}}},
        {"SHOPの動画待ち時間をリセット", {{"MovieAdEnable01", 0}}, {{"MovieAdEnable01", 1}}},
        {"閉じる", {{"ItemGem", 2}}, {{"ItemGem", 2}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        // Each row gets its own start, so that no edit carries over into the next.
        startAt({.saves = row.before});
        openMenu();
        choose(row.item);
        EXPECT_TRUE(sees(ofClass("MainLayer")));
        for (const auto& [key, value] : row.after) EXPECT_EQ(saved(key), value) << key;
    }
}

TEST_F(DebugMenu, SwitchesLastOnlyForTheRun) {
    struct Row {
        const char* item;
        bool (game::GameDM::*flag)() const;
        bool after;
    };
    const Row rows[] = {
        {"エサ小1個の経験値を100にする", &game::GameDM::isDebugExExtra, true},
        {"エサ1個の経験値を\b元に戻す", &game::GameDM::isDebugExExtra, false},
        {"会話イベントが順番に出る", &game::GameDM::isDebugTalkNotRandom, true},
        {"会話イベントが順番に出る→OFF", &game::GameDM::isDebugTalkNotRandom, false},
        {"デバッグボタンを一時的に消す\b", &game::GameDM::isDebugButtonHide, true},
    };
    // One start serves all rows, so their order matters: the second row switches off what the
    // first switched on, and the fourth does so for the third.
    startAt();
    for (const Row& row : rows) {
        openMenu();
        choose(row.item);
        EXPECT_EQ((gdm().*row.flag)(), row.after) << row.item;
    }
    // The last row left the button hidden, so a false after the restart shows that the switch was
    // not saved.
    restart();
    EXPECT_FALSE(gdm().isDebugButtonHide());
}

TEST_F(DebugMenu, TheLogIsEmptyInABuildThatKeepsNone) {
    if (game::DEBUG_LOG_ENABLED) GTEST_SKIP();
    startAt();
    gdm().addDebugLog("lost");
    openMenu();
    choose("ログ表示");
    EXPECT_THAT(texts(), ElementsAre("閉じる"));
    EXPECT_EQ(find(ofClass("ScrollView")).size().height, 23);
    choose("閉じる");
    // Closing the log leads back to the menu, not to the main screen.
    EXPECT_TRUE(sees(ofClass("DebugLayer")));
}

TEST_F(DebugMenu, TheCheckerPassesOurTablesInEveryLanguage) {
    for (const char* language : {"ja", "en", "zh-Hans", "zh-Hant", "ko"}) {
        // The language picks the text tables, so the game is started anew for each one.
        startAt({.language = language});
        openMenu();
        EXPECT_EQ(runChecker(), kNoErrors) << language;
    }
}

TEST_F(DebugMenu, TheCheckerNamesWhatABrokenCopyLacks) {
    struct Row {
        std::vector<std::string> tables;
        // A regular expression for the lines to take out, matched against the leading columns,
        // which are separated by tabs. "^36\t3\t" takes the lines with 36 and then 3, and "^3\t"
        // leaves those of 36 alone. The empty one matches every line and so empties the table.
        const char* rowsLost;
        const char* report;  // A regular expression.
    };
    // Talk 36 is listed by the last stage only, which has far fewer talks than 36.
    const Row rows[] = {
        {{"db_talk_stage"}, "^3\t", R"(\[Talk\(stage\)\] \[stage=3\] データがない\s)"},
        {{"db_talk_qa_param"}, "^36\t", R"(\[Talk\(QAParam\)\] \[stage=9\]\[qa=36\] データがない\s)"},
        {{"db_talk_qa_en"}, "^36\t3\t", R"(\[Talk\(QATalk\)\] \[stage=9\] \[qa=36\] .*不正=\[3\])"},
        {{"db_talk_param"}, "^36\t2\t", R"(\[Talk\(QAText Param\) \[stage=9\] \[qa=36\] \[type=2\].*\s)"},
        {{"db_talk_en"}, "^36\t4\t", R"(\[Talk\(QAText Text\) \[stage=9\] \[qa=36\] \[type=4\].*\s)"},
        {{"db_story_en"},
         "^9\t3\t",
         R"(\[Story\] \[stage=9\] \[event=3\] テキスト：セリフ数がゼロ\s.*<>\[0\]\s)"},
        {{"db_story_chara"}, "^2\t1\t2\t", R"(\[Story\] \[stage=2\] \[event=1\] .*違う.*\s)"},
        {{"db_op_en"}, "^0\t0\t2\t", R"(\[OP\] .*違う.*\s)"},
        {{"db_end_en", "db_end_chara"}, "^0\t5\t", R"(\[END\]\[エンド=5\] .*違う \[0\]<>\[0\]\s)"},
        {{"db_fork_qa_en"}, "^0\t2\t", R"(\[Fork\(QA\)\] .* 数=\[2\]\s)"},
        {{"db_fork_talk_param", "db_fork_talk_en"},
         "",
         R"(.*会話パラメータ.*数=\[0\]\s.*会話テキスト.*数=\[0\]\s)"},
    };

    namespace fs = std::filesystem;
    const support::TempFolder copy;
    // The tables are broken in a copy, since the other tests read the originals. The folder must
    // be set before startAt, so that the game loads from the copy.
    fs::copy(assetsFolder_, copy.path(), fs::copy_options::recursive);
    assetsFolder_ = copy.path();
    startAt();
    openMenu();

    for (const Row& row : rows) {
        const std::regex lost(row.rowsLost);
        std::map<std::string, std::string> originals;
        for (const std::string& table : row.tables) {
            // Keeps the original text for the restoring below and reads the lines from it in the
            // same step.
            std::istringstream lines(originals[table] = copy.read(table));
            std::string kept;
            for (std::string line; std::getline(lines, line);) {
                // getline removes the line's end, so it is put back on each line that is kept.
                if (!std::regex_search(line, lost)) kept += line + '\n';
            }
            copy.write(table, kept);
        }
        // Without this the checker could judge tables remembered from the row before.
        game::ParamLoader::dropCaches();
        const std::string report = runChecker();
        // The whole report has to match, not just a part. A dot does not match a line's end, so a
        // further error on a line of its own fails the row.
        EXPECT_TRUE(std::regex_match(report, std::regex(row.report))) << row.tables.front() << ": " << report;
        // Puts the tables back, so that each row meets only its own damage. The caches are dropped
        // in the next round, once its tables are written.
        for (const auto& [table, content] : originals) copy.write(table, content);
    }
}

}  // namespace
}  // namespace play
