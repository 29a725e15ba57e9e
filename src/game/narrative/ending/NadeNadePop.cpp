/*
 * Shows the stroke count from the save between an opening and a closing label, beside an
 * illustration and a close button. The share button and its note are built but held by their
 * handles alone, without being added to the picture. A successful post, reported by an event,
 * earns gems, and closing the popup that shows them closes this one as well.
 */
#include "game/narrative/ending/NadeNadePop.h"

#include "game/data/Placeholder.h"
#include "game/main/items/Gems.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kIllustration{.z = 10, .tag = 0};
constexpr Slot kOpeningWords{.z = 30, .tag = 1};
constexpr Slot kCount{.z = 30, .tag = 2};
constexpr Slot kClosingWords{.z = 30, .tag = 3};
constexpr Slot kClose{.z = 20, .tag = 5};
constexpr int kShareTag = 6;
constexpr Slot kReward{.z = 50, .tag = 7};

}  // namespace

NadeNadePop::NadeNadePop() : QBBasePopup("popup_m.png") {
    picture().add(QBUI::createSprite("Vynres/VynSP.png", middle(367)), kIllustration).setScale(0.7f);
    addCloseButton(kClose, 0);
    initCount();
    initShare();
}

void NadeNadePop::initCount() {
    const int strokes = gdm().getNadeNadeCount();
    // The count is used twice: as a number when fetching the text, and as a formatted string to
    // fill its placeholder.
    const std::string count = fillPlaceholder(text(KEY_TEXT::StrokesCount, strokes),
                                              QBUtil::convertCommaSeparatedNumber(strokes, 3));
    // The three labels step down by 50, at 674, 624 and 574. The first starts from the left and
    // the last ends at the right.
    picture().add(QBUI::createLabelKV(text(KEY_TEXT::StrokesOpening), {139, 674},
                                      {.size = 30, .anchor = anchor::kLeft}),
                  kOpeningWords);
    picture().add(QBUI::createLabelKV(count, middle(624), {.size = 40}), kCount);
    picture().add(QBUI::createLabelKV(text(KEY_TEXT::StrokesClosing), {588, 574},
                                      {.size = 30, .anchor = anchor::kRight}),
                  kClosingWords);
}

void NadeNadePop::initShare() {
    shareButton_ = QBUI::createButtonShare(middle(132));
    onTap(*shareButton_, {.sparkle = false, .sound = false, .guard = &shareGuard_}, [] {});
    shareNote_ = QBUI::createLabelKV(text(KEY_TEXT::StrokesShareNote), middle(50));
    // A true value brings the reward and turns the share button off; a false one turns it on again
    // for another try.
    listen(CUSTOM_EVENT_TWITTER_COMPLETE_NADENADE, [this](const Value& posted) {
        if (posted.asBool()) rewardPost();
        setMenuEnabled(!posted.asBool());
    });
}

void NadeNadePop::rewardPost() {
    // Granted before the popup opens, so the gems do not depend on its being closed.
    grantGems(kPostReward.gems);
    openPopup(*this, GetPop::create(GetPop::ItemType::Gems, kPostReward.title), kReward,
              [this](int) { startClosePopup(0); });
}

void NadeNadePop::setMenuEnabled(bool on) {
    // The lookup gives null while the button is off the popup, and the call then does nothing.
    if (auto* share = picture().child<Button>(kShareTag)) share->setEnabled(on);
}

}  // namespace game
