/*
 * Lists the debugging deeds as a column of buttons, each changing the saved data through gdm() or
 * opening a tool. After most deeds the main scene is built afresh, which saves the change and
 * shows it. The parameter check and the log view are the exceptions: they do not go back to the
 * main scene. The check opens a notice over this menu and reports in a message box.
 */
#include "game/shell/debug/DebugLayer.h"

#include "game/narrative/ending/Endings.h"
#include "game/shell/MessagePop.h"
#include "game/shell/TransScenes.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr int kWarningZ = 1000;
constexpr float kFirstButtonY = 582;
constexpr float kButtonStep = 70;
constexpr float kCheckDelaySeconds = 1.0f;

constexpr int kFoodAdded = 100;  // Twice what its button says.
constexpr int kGemsAdded = 5;
// Multiplied before dividing, as 80 / 100 by itself is 0 in whole numbers.
constexpr int kHighEmotion = MAX_EMOTION * 80 / 100;

void startAfresh() {
    gdm().dataAllReset();
    gdm().setDebugTalkCountReset();
}

void unlockEverything() {
    DebugLayer::setDBComp();
    gdm().setUnlockTalk(true);
}

void addFood() {
    // The sum saturates, so it cannot overflow before min() holds it to the limit.
    gdm().setFoodNormal(std::min(saturatingAdd(gdm().getFoodNormal(), kFoodAdded), MAX_FOOD_NORMAL_EXIST));
}

void addGems() {
    gdm().setItemGem(std::min(saturatingAdd(gdm().getItemGem(), kGemsAdded), MAX_ITEM_GEM));
}

void goToJustBeforeTheFork() {
    // The table gives its values as text. If the full experience is 500, the stage is left at 499,
    // one point short.
    const int full = QBUtil::stoi(ParamLoader::getStageParam(KEY_STAGE_PARAM::MaxExperience, STAGE_NORMAL));
    gdm().setCharaStageNow(STAGE_NORMAL);
    gdm().setExp(saturatingAdd(full, -1));
    // Marks each story of the current stage as unlocked, as they would be by the time the stage is
    // nearly full.
    for (int event = 0; event < STAGE_STORY_NUM; ++event) gdm().setUnlockStoryNowStage(event, true);
    gdm().setDebugTalkCountReset();
    gdm().setUnlockTalk(true);
}

void playTalksInOrder() {
    gdm().setDebugTalkNotRandom(true);
    // The count is reset as well, so the ordered talks begin from the start.
    gdm().setDebugTalkCountReset();
}

struct Item {
    std::string label;
    std::function<void()> deed;
    bool returnsToMain = true;  // Which also saves whatever the deed changed.
    Handle<Button> (*createButton)(Vec2, std::string) = QBUI::createButtonDebugLong;
};

// From the top down.
std::vector<Item> itemsOf(DebugLayer& menu) {
    // The menu is captured by reference, which holds because the buttons are its own children and
    // go with it.
    return {
        {"データ初期化（リセット）", startAfresh},
        {"データコンプ状態にする", unlockEverything},
        {formatted("エサ小1個の経験値を%dにする", MAX_EXP_DEBUG_UNIT), [] { gdm().setDebugExExtra(true); }},
        {"エサ1個の経験値を\b元に戻す", [] { gdm().setDebugExExtra(false); }},
        {"エサを50個落とす", addFood},
        {"分岐直前に移動する\b", goToJustBeforeTheFork},
        {"経験値大を全回復", [] { gdm().setFoodSpecial(MAX_FOOD_SPECIAL); }},
        {"会話回数を全回復", [] { gdm().setTalkEvent(MAX_TALK_EVENT_NUM); }},
        {"感情ゲージを80%にする", [] { gdm().setEmotion(kHighEmotion); }},
        {"感情ゲージを0%にする", [] { gdm().setEmotion(0); }},
        {"ボーナスアイテムを5個追加", addGems},
        {"SHOPの動画待ち時間をリセット", [] { gdm().setMovieAd01Enable(true); }},
        {"会話イベントが順番に出る", playTalksInOrder},
        {"会話イベントが順番に出る→OFF", [] { gdm().setDebugTalkNotRandom(false); }},
        {.label = "パラメータチェッカー", .deed = [&menu] { menu.checkParam(); }, .returnsToMain = false},
        {.label = "ログ表示", .deed = [] { gts().toDebugLogScene(); }, .returnsToMain = false},
        {"デバッグボタンを一時的に消す\b", [] { gdm().setDebugButtonHide(true); }},
        {.label = "閉じる", .deed = [] { gdm().saveDataAll(); }, .createButton = QBUI::createButtonDebugText},
    };
}

}  // namespace

DebugLayer::DebugLayer() {
    setBackLayerColor(kWhite, kBackLayer);
    initMenu();
}

void DebugLayer::initMenu() {
    float y = kFirstButtonY;
    for (const Item& item : itemsOf(*this)) {
        Button& button = add(item.createButton(fromCentre(0, y), item.label), kContentZ);
        // The item is copied into the listener, since the list it comes from is gone once the loop
        // ends.
        onTap(button, {.sparkle = false, .sound = false}, [item] {
            item.deed();
            if (item.returnsToMain) gts().toMainSceneFromOther();
        });
        // Eighteen buttons, 70 apart, run from 582 above the middle down to 608 below it.
        y -= kButtonStep;
    }
}

void DebugLayer::setDBComp() {
    // Stages count from 1 up to and including STAGE_ALL, while events count from 0.
    for (int stage = 1; stage <= STAGE_ALL; ++stage) {
        for (int event = 0; event < STAGE_STORY_NUM; ++event) gdm().setUnlockStory(stage, event, true);
    }
    // Stops short of kFinalEnding, so the entry with that index is left as it was.
    for (int index = 0; index < kFinalEnding; ++index) gdm().setCharaComplete(index, true);
    gdm().setUnlockFork(true);
}

void DebugLayer::showWarning(std::string_view message) {
    MessagePop::show(*this, kWarningZ, message);
}

void DebugLayer::checkParam() {
    showWarning("チェック中.....");
    // The checks run in one go within a single callback; the delay lets the notice appear first.
    runAfter(kCheckDelaySeconds, [] {
        std::string problems;
        // Each check returns its findings as text, empty if there are none, and they are joined in
        // this order.
        for (const auto check : {checkTalk, checkStory, checkOP, checkEND, checkFork}) problems += check();
        host().showMessageBox("", problems.empty() ? "エラーは見つかりませんでした" : problems);
    });
}

}  // namespace game
