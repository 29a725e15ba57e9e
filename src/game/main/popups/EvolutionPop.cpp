/*
 * Shows the new form's picture with the completion percentage, and answers the results of a video
 * or a post with gems. The constructor only reads the percentage and starts listening; init() must
 * follow to fill the popup. Both results go through a GemReward, which stores the gems first and
 * brings the notice after a short delay.
 */
#include "game/main/popups/EvolutionPop.h"

#include "game/main/items/Gems.h"
#include "game/narrative/story/StoryImage.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kImage{.z = 10, .tag = 1};
constexpr Slot kClose{.z = 1, .tag = 2};
constexpr int kShareButtonTag = 3;
constexpr int kVideoButtonTag = 4;
constexpr Slot kCompletion{.z = 1, .tag = 5};
// A layer scales about its centre. As large as a wide or tall canvas, it would push its picture aside.
constexpr Size kImageLayerSize{750, 1336};
constexpr Colour kDisabledTint{100, 100, 100};

}  // namespace

// The percentage is read once, here, so later progress doesn't change what the popup shows.
EvolutionPop::EvolutionPop() : QBBasePopup("popup_m.png"), completion_(gdm().getCmpPer()) {
    initCustomEvent();
}

void EvolutionPop::initCustomEvent() {
    listen(CUSTOM_EVENT_MOVIE_COMPLETE_EVOLUTION_POP,
           [this](const Value& watched) { movieComplete(watched.asBool()); });
    listen(CUSTOM_EVENT_TWITTER_COMPLETE_EVOLUTION,
           [this](const Value& posted) { callbeckTwitter(posted.asBool()); });
}

void EvolutionPop::init(int stage) {
    initPerText();
    initImage(stage);
    initMenu();
}

void EvolutionPop::initPerText() {
    picture().add(QBUI::createLabelKV(formatted("%d%%", completion_), middle(692, 215),
                                      {.size = 35, .anchor = anchor::kRight}),
                  kCompletion);
}

void EvolutionPop::initImage(int stage) {
    StoryImage& image = picture().add(StoryImage::create(), kImage);
    image.init(StoryImage::Type::EvolutionPop);
    image.show(stage);
    image.setSize(kImageLayerSize);
    image.setScale(1.5f);
}

void EvolutionPop::initMenu() {
    addCloseButton(kClose, [this] { closePopup(); });
    initRewardButtons();
}

void EvolutionPop::initRewardButtons() {
    shareButton_ = QBUI::createButtonShare(middle(145, -172));
    onTap(*shareButton_, {.sound = false}, [this] {
        // The share button's tap isn't guarded itself; it only asks whether the guard is open, and
        // stays silent when it is not.
        if (guard_.isOpen()) gam().seButton();
    });
    videoButton_ = QBUI::createButtonMovieL(middle(145, 172));
    onTap(*videoButton_, {.guard = &guard_}, [this] { checkShowMovie(); });
}

void EvolutionPop::setMenuEnabled(bool on) {
    for (const int tag : {kShareButtonTag, kVideoButtonTag}) {
        // Skips a button that the popup doesn't hold, so this may be called whether or not they
        // have been added.
        if (auto* button = picture().child<Button>(tag))
            QBUI::buttonSetEnableManual(*button, on, kDisabledTint);
    }
}

// A watched video earns its gems now and the notice 0.3 seconds later. Otherwise the buttons come
// back on and the guard reopens, so that another try is possible.
void EvolutionPop::movieComplete(bool watched) {
    if (watched) return kVideoReward.grant(*this, [] { showGetPopup(/*byVideo=*/true); });
    setMenuEnabled(true);
    guard_.reopen();
}

// A post that didn't happen changes nothing. One that did pays at once, brings the notice after
// 0.1 seconds and switches both buttons off.
void EvolutionPop::callbeckTwitter(bool posted) {
    if (!posted) return;
    kPostReward.grant(*this, [] { showGetPopup(/*byVideo=*/false); });
    setMenuEnabled(false);
}

// Passes false for resume, where the usual notice of GemReward passes true: closing this one must
// not restart play.
void EvolutionPop::showGetPopup(bool byVideo) {
    (byVideo ? kVideoReward : kPostReward).announce(/*resume=*/false);
}

}  // namespace game
