/*
 * Builds the offer from the stock's rules and deals with the two answers. Gems are spent here and
 * announced with gemsPaid; a video is merely asked for, and its outcome comes back later as
 * videoEnded. The count is not changed here: RefillController hears the events and passes the
 * refill on. Whether the video button works depends on the menu, the long wait and the cool-down,
 * so a change to one of them has to be followed by updateVideoButton.
 */
#include "game/main/stocks/RefillPop.h"

#include "game/main/items/Gems.h"
#include "game/platform/guide/GuideSpeech.h"
#include "game/shell/MessagePop.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kBuy{.z = 30, .tag = 2};
constexpr Slot kVideo{.z = 30, .tag = 3};
constexpr Slot kClose{.z = 30, .tag = 4};
constexpr Slot kIcon{.z = 1, .tag = 5};
constexpr Slot kSpeech{.z = 10, .tag = 6};
constexpr Slot kWait{.z = 1, .tag = 7};
constexpr Slot kNote{.z = 10, .tag = 8};
constexpr int kWarningZ = 100;

constexpr int kCloseCode = 1;
constexpr Colour kLockedTint{100, 100, 100};

}  // namespace

RefillPop::RefillPop(const StockRules& rules) : QBBasePopup("popup_m.png"), rules_(rules) {
    listen(rules_.events.videoEnded,
           [this](const Value& watched) { callbackMovieComplete(watched.asBool()); });
    initMenu();
    initContents();
}

// Needed after creation: the constructor does not call updateVideoButton, so the video button
// shows its true state from here on.
void RefillPop::init(bool movieEnabled) {
    setMovieButtonEnabled(movieEnabled);
}

void RefillPop::initMenu() {
    addCloseButton(kClose, kCloseCode);

    buy_ = &picture().add(QBUI::createButtonBuyLarge(middle(243), text(rules_.texts.refillWithGems)), kBuy);
    buy_->setEnabled(canAfford(rules_.gemPrice));
    onTap(*buy_, [this] { buyTapped(); });

    video_ =
        &picture().add(QBUI::createButtonMovieLarge(middle(107), text(rules_.texts.refillWithVideo)), kVideo);
    onTap(*video_, [this] { videoTapped(); });
    // The empty text means that no time is known yet; updateVideoButton then leaves the title in
    // place.
    wait_ = &video_->add(QBUI::createLabelKV("", video_->size().centre(), {.colour = kWhite}), kWait);
    wait_->setVisible(false);
}

void RefillPop::initContents() {
    Sprite& balloon = addGuideSpeech(picture(), text(rules_.texts.offer), {.text = kSpeech});
    addBalloonIcon(balloon, rules_.icon, kIcon);
    picture().add(QBUI::createLabelKV(text(KEY_TEXT::VideoNote), middle(37), {.size = 22, .colour = kGrey}),
                  kNote);
}

// The video button goes through updateVideoButton, so turning the menu on cannot cut short a wait.
void RefillPop::setMenuEnabled(bool on) {
    menuEnabled_ = on;
    buy_->setEnabled(on);
    updateVideoButton();
}

void RefillPop::setMovieButtonEnabled(bool on) {
    movieEnabled_ = on;
    updateVideoButton();
}

void RefillPop::setWailMovieTime(int seconds) {
    wait_->setText(QBUtil::formatTime01(seconds));
    // The first time set here fills the empty label, and this update then swaps it for the title.
    updateVideoButton();
}

// The button works only when both waits are over, and shows one countdown at a time: the long wait first,
// then whatever is left of the publisher's cool-down.
void RefillPop::updateVideoButton() {
    const CoolDown& coolDown = Vynmanager::getInstance().coolDown(rules_.video.coolDown);
    // std::exchange returns the old flag, so lock is called once per popup, and its callback leads
    // back here to enable the button. The flag stands last in the condition: during the long wait
    // it stays false, and the cool-down can still be shown when that wait ends.
    if (movieEnabled_ && coolDown.isRunning() && !std::exchange(showsCoolDown_, true))
        coolDown.lock(*video_, [this] { updateVideoButton(); });

    QBUI::buttonSetEnableManual(*video_, movieEnabled_, kLockedTint);
    // Set after the tint, which follows the long wait alone. With that wait over but the cool-down
    // running, the button is not tinted as locked and still refuses taps.
    video_->setEnabled(menuEnabled_ && movieEnabled_ && !coolDown.isRunning());
    wait_->setVisible(!movieEnabled_ && !wait_->text().empty());
    if (Label* title = video_->title()) title->setVisible(!wait_->isVisible());
}

bool RefillPop::isCountFull() {
    if (!rules_.isFull()) return false;
    showWarningCountFull();
    return true;
}

void RefillPop::showWarningCountFull() {
    MessagePop::show(*this, kWarningZ, text(rules_.texts.alreadyFull));
}

void RefillPop::buyTapped() {
    // A full stock is turned away before the guard is asked, so the warning does not use up the
    // guard's admission.
    if (isCountFull() || !guard_.admit()) return;
    recoverCountItem();
    removeFromParent();
}

void RefillPop::recoverCountItem() {
    // Too few gems lead to the shop, and gemsPaid is not posted, so nothing is refilled without
    // payment.
    if (!canAfford(rules_.gemPrice)) return post(CUSTOM_EVENT_POP_SHOP_OPEN);
    spendGems(rules_.gemPrice);
    post(rules_.events.gemsPaid);
}

void RefillPop::videoTapped() {
    // The cool-down starts before the video is requested and runs whether or not it is watched to
    // the end. The long wait starts only after videoWatched.
    if (isCountFull() || !guard_.admit()) return;
    Vynmanager& publisher = Vynmanager::getInstance();
    (publisher.*rules_.video.startCoolDown)();
    publisher.VynManagerCallJni(rules_.video.command);
    startClosePopup(kCloseCode);
}

void RefillPop::callbackMovieComplete(bool watched) {
    logLine("RefillPop::callbackMovieComplete:[%d]", watched);
    gam().resumeBgm();
    if (watched) {
        // Posted before the popup removes itself, as its members should not be used after that.
        post(rules_.events.videoWatched);
        removeFromParent();
    } else {
        // videoTapped had used the guard; without reopening it, the buttons enabled next could not
        // get a tap through. The video button still waits for the cool-down.
        guard_.reopen();
        setMenuEnabled(true);
    }
}

}  // namespace game
