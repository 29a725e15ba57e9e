/*
 * Builds a replay from back to front: the backdrop, for an ending also its picture, and then the
 * player that runs the scene. Control passes to the player through startShow and comes back
 * through its close listener. From there an ending still shows its picture for a while, whereas
 * the other kinds leave at once for the main screen. The picture has to exist before the player
 * starts, because the listener uses it.
 */
#include "game/narrative/databook/DatabookLayer.h"

#include "game/main/menus/BackLayer.h"
#include "game/narrative/ending/Endings.h"
#include "game/narrative/fork/ForkController.h"
#include "game/narrative/story/StoryController.h"
#include "game/shell/TransScenes.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kBackground{.z = 10};
constexpr Slot kForeground{.z = 20};
constexpr Slot kEndingPicture{.z = 30, .tag = 0};
constexpr Slot kPlayer{.z = 40, .tag = 1};

constexpr float kPictureStaySeconds = 3.0f;

// The stage in whose room a scene other than an ending plays.
int roomOf(DatabookLayer::DATA_TYPE type, int stage) {
    // The opening's entry carries stage 0, so it borrows the room of stage 1. The fork has no
    // stage either and takes that of STAGE_NORMAL.
    if (type == DatabookLayer::DATA_TYPE::Opening) return 1;
    return type == DatabookLayer::DATA_TYPE::Fork ? STAGE_NORMAL : stage;
}

}  // namespace

void DatabookLayer::init(DATA_TYPE type, int stage, int number) {
    initBackLayer(type, stage, number);
    if (type == DATA_TYPE::Ending) initImage(number);
    if (type == DATA_TYPE::Fork) {
        showFork();
    } else {
        showStory(type, stage, number);
    }
}

void DatabookLayer::initBackLayer(DATA_TYPE type, int stage, int number) {
    if (type == DATA_TYPE::Ending) {
        add(createEndingBackground(number), kBackground);
        return;
    }
    const int room = roomOf(type, stage);
    add(BackLayer::create(), kBackground).init(BackLayer::Type::Back, room);
    add(BackLayer::create(), kForeground).init(BackLayer::Type::Front, room);
}

void DatabookLayer::initImage(int ending) {
    endingPicture_ = &add(createEndingPicture(ending), kEndingPicture);
}

void DatabookLayer::showStory(DATA_TYPE type, int stage, int number) {
    StoryController& story = add(StoryController::create(), kPlayer);
    // The cast relies on both enums giving their kinds the same numbers; init sends Fork to
    // showFork, so it does not get here.
    story.init(static_cast<StoryController::Type>(type), stage, number);
    story.addCloseEventListener([this, type](StoryController::Type) { callbackCloseStory(type); });
    story.startShow();
}

void DatabookLayer::showFork() {
    gam().stopBgm();
    ForkController& fork = add(ForkController::create(), kPlayer);
    // Set before the start, since the fork reads this flag when it chooses between the arrow and
    // the close button.
    fork.setDatabook();
    fork.addCloseEventListener([this](int) { callbackCloseStory(DATA_TYPE::Fork); });
    fork.startShow();
}

void DatabookLayer::callbackCloseStory(DATA_TYPE type) {
    // Other kinds must not reach fadeInImage: for them endingPicture_ is still null.
    if (type == DATA_TYPE::Ending) {
        fadeInImage();
    } else {
        transMainScene();
    }
}

void DatabookLayer::fadeInImage() {
    // The picture takes 3 seconds to appear and stays for 3 more, so the main screen follows 6
    // seconds after the story closes.
    endingPicture_->run(
        sequence(fadeIn(kEndingFadeSeconds), delay(kPictureStaySeconds), call(transMainScene)));
}

void DatabookLayer::transMainScene() {
    gts().toMainSceneFromMemory();
}

}  // namespace game
