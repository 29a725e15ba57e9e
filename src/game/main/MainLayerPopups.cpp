// The main screen's popups. Most stop play as they open, and say with their close code whether it goes on.
#include "game/main/MainLayer.h"
#include "game/main/popups/EmoAttentionPop.h"
#include "game/main/popups/EvolutionPop.h"
#include "game/narrative/databook/DatabookPopup.h"
#include "game/platform/shop/ShopPopup.h"
#include "game/shell/HelpPop.h"
#include "game/shell/SettingPop.h"
#include "game/shell/TransScenes.h"
#include "game/shell/popups/ReviewPopup.h"
#include "game/shell/popups/UpdateInfoPopup.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

// showAgain() finds an open popup by its tag, so each tag must differ from that of every other
// child of the screen, including the slots in MainLayer.cpp.
constexpr Slot kDataBook{.z = 1000, .tag = 23};
constexpr Slot kSettings{.z = 1000, .tag = 24};
constexpr Slot kHelp{.z = 1000, .tag = 25};
constexpr Slot kUpdateInfo{.z = 1000, .tag = 26};
constexpr Slot kEvolution{.z = 1000, .tag = 27};
constexpr Slot kShop{.z = 1000, .tag = 28};
constexpr Slot kItems{.z = 1000, .tag = 31};
// The slots at 1010 lie above those at 1000, so a reward notice can cover an open shop.
constexpr Slot kReview{.z = 1010, .tag = 29};
constexpr Slot kRewardNotice{.z = 1010, .tag = 35};
constexpr Slot kDrinkHint{.z = 1010, .tag = 36};

constexpr float kTalkUnlockSeconds = 1.0f;

}  // namespace

void MainLayer::initPopupEvents() {
    listen(CUSTOM_EVENT_MENU_MAIN_HELP, [this] { menuEventHelp(); });
    listen(CUSTOM_EVENT_MENU_MAIN_SETTING, [this] { menuEventSetting(); });
    listen(CUSTOM_EVENT_MENU_MAIN_SC, [this] { menuEventSc(); });
    listen(CUSTOM_EVENT_MENU_MAIN_SHOP, [this] { menuEventShop(); });
    listen(CUSTOM_EVENT_MENU_MAIN_DATA, [this] { menuEventData(); });
    listen(CUSTOM_EVENT_MENU_MAIN_DEBUG, [] { menuEventDebug(); });
    listen(CUSTOM_EVENT_POP_HELP_OPEN, [this] { showHelpPopupNormal(); });
    listen(CUSTOM_EVENT_POP_SHOP_OPEN, [this] { showShopPopup(); });
    listen(CUSTOM_EVENT_POP_GET_OPEN, [this](const Value& notice) { showGetPopupEvent(notice); });
    listen(CUSTOM_EVENT_POP_ITEM_OPEN, [this] { showItemPopupEvent(); });
    listen(CUSTOM_EVENT_POP_EMOATT_OPEN, [this] { showEmoAttentionPopup(); });
}

// The drink icon, which asks for these two, is no part of the menus: it can be tapped even during an
// evolution.
void MainLayer::showItemPopupEvent() {
    if (!inInterlude()) showItemPopup();
}

void MainLayer::showEmoAttentionPopup() {
    if (inInterlude()) return;
    stopGame();
    openPopup(*this, EmoAttentionPop::create(), kDrinkHint,
              [this](int result) { closePopupGeneral(result); });
}

// The menu's shop entry opens the item popup; ShopPopup itself opens through
// CUSTOM_EVENT_POP_SHOP_OPEN. The play values are saved first, so a kill while the popup is open
// does not lose them.
void MainLayer::menuEventShop() {
    gdm().saveSubData();
    showItemPopup();
}

void MainLayer::menuEventData() {
    gdm().saveSubData();
    showDatabookPopup();
}

// For a popup of which there is never a second. False when it is not open.
bool MainLayer::showAgain(Slot slot) {
    auto* open = child<QBBasePopup>(slot.tag);
    if (open) open->startShowPopup();
    return open != nullptr;
}

// Fits popups that need no arguments and close with the general codes. Play stops even if the
// popup is already open. The body is in this file, so another file cannot use it for a popup type
// that is not used here.
template <class Popup>
void MainLayer::showOnce(Slot slot) {
    stopGame();
    if (!showAgain(slot))
        openPopup(*this, Popup::create(), slot, [this](int result) { closePopupGeneral(result); });
}

void MainLayer::closePopupGeneral(int result) {
    // Code 0 leaves play stopped, and whatever the popup handed over to must start it again. Code
    // 1 starts it, and code 2 calls the interstitial hook first.
    if (result < kResume) return;
    if (result == kResumeAfterInterstitial) showInterstitialClosePop();
    startGame();
}

void MainLayer::showSettingPopup() {
    showOnce<SettingPop>(kSettings);
}

void MainLayer::showDatabookPopup() {
    showOnce<DatabookPopup>(kDataBook);
}

void MainLayer::showScPopup() {
    showOnce<UpdateInfoPopup>(kUpdateInfo);
}

void MainLayer::showShopPopup() {
    showOnce<ShopPopup>(kShop);
}

void MainLayer::showHelpPopup(bool tutorial) {
    stopGame();
    auto help = HelpPop::create();
    help->init(tutorial);
    // The flag is ignored: closing help asks for play either way, though startGame() still refuses
    // during an interlude.
    help->addCloseEventListener([this](bool) { closeHelpCallback(); });
    add(std::move(help), kHelp);
}

void MainLayer::showItemPopup() {
    stopGame();
    if (showAgain(kItems)) return;
    // This popup reports a CALLBACK_TYPE instead of a close code, which is why it does not go
    // through showOnce(). closeItemPopup() decides what follows.
    openPopup(*this, ItemPop::create(), kItems)
        .addCloseItenPopEventListener([this](ItemPop::CALLBACK_TYPE result) { closeItemPopup(result); });
}

void MainLayer::showReviewPopup() {
    stopGame();
    if (showAgain(kReview)) return;
    openPopup(*this, ReviewPopup::create(), kReview).addCloseReviewPopEventListener([this](bool) {
        closeReviewPopup();
    });
}

// Unlike its neighbours it does not stop play, so the caller must have done so. Closing it, with
// any code, leads on to event 1 of stage_, which must already be the new stage.
void MainLayer::showEvolusionPopup() {
    if (showAgain(kEvolution)) return;
    auto popup = EvolutionPop::create();
    popup->init(stage_);
    openPopup(*this, std::move(popup), kEvolution, [this](int) { callbackEvolusionPopupClose(); });
}

void MainLayer::showGetPopupEvent(const Value& notice) {
    const Value::List& fields = notice.asList();
    // The fields are item, scene and resume, in that order. A notice with only two is dropped, and
    // a fourth field would be ignored.
    if (fields.size() < 3) return;
    showGetPopup(static_cast<GetPop::ItemType>(fields[0].asInt()),
                 static_cast<GetPop::SceneType>(fields[1].asInt()), fields[2].asBool());
}

// Does not stop play. With resume false, closing the notice leaves play as it is, on or off; with
// true, the close code decides. The flag is captured by value, since this call is long over when
// the popup closes.
void MainLayer::showGetPopup(GetPop::ItemType item, GetPop::SceneType scene, bool resume) {
    openPopup(*this, GetPop::create(item, scene), kRewardNotice, [this, resume](int result) {
        if (resume) closePopupGeneral(result);
    });
}

// Uses the reward notice's slot, but ignores the close code: any way of closing goes on to the
// unlock step.
void MainLayer::showStoryUnlockPopup() {
    openPopup(*this, GetPop::create(GetPop::ItemType::TalkUnlocked, GetPop::SceneType::TalkUnlocked),
              kRewardNotice, [this](int) { closeStoryUnlockPopup(); });
}

void MainLayer::closeStoryUnlockPopup() {
    // Posted before the delay, so the talk menu hears of the unlock a second before play is due to
    // start.
    post(CUSTOM_EVENT_TALK_MENU_UNLOCK_UPDATE);
    scheduleOnce(kDelayedStart, kTalkUnlockSeconds, [this] { startGame(); });
}

void MainLayer::transDebugScene() {
    gts().toDebugScene();
}

}  // namespace game
