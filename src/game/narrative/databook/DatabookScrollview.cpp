/*
 * Lays out the scenes as buttons in a scrolling column and hangs a mark on those that are still
 * new. DatabookEntry supplies each button's tag, title and lock state, and the same tag later
 * finds the button again to add or remove its mark. The rows therefore have to be built before
 * checkShowNew looks them up. A tap starts the replay and then marks the entry as read.
 */
#include "game/narrative/databook/DatabookScrollview.h"

#include "engine/widget/ScrollView.h"
#include "game/narrative/ending/Endings.h"
#include "game/shell/TransScenes.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kScrollView{.z = 10, .tag = 30};
constexpr int kButtonZ = 1;
constexpr Slot kNewMark{.z = 1, .tag = 500};

constexpr Size kWindow{734, 1200};
constexpr Vec2 kWindowTop{367, 1216};
// Has to agree with the number of times initScroll calls nextRow, or the last rows would fall
// outside the content.
constexpr int kRows = 1 + STAGE_ALL + 1 + kFinalEnding;
constexpr float kRowHeight = 114;
constexpr float kListHeight = kRows * kRowHeight;
constexpr float kFirstEventX = 168;
constexpr float kEventGap = 203;
constexpr Vec2 kNewMarkInset{36, 10};

}  // namespace

DatabookScrollview::DatabookScrollview() {
    initScroll();
    checkShowNew();
}

void DatabookScrollview::initScroll() {
    // The window shrinks to the list when the rows need less than 1200: ten rows take 1140, while
    // eleven take 1254 and scroll.
    ScrollView& view =
        add(ScrollView::create({kWindow.width, std::min(kWindow.height, kListHeight)}), kScrollView);
    view.setAnchor(anchor::kTop);
    view.setPosition(kWindowTop);
    view.setContentHeight(kListHeight);
    rows_ = &view.content();

    auto nextRow = [row = 0]() mutable {
        // Rows are handed out from the top down. The first centre lies half a row, 57, below the
        // top of the content, and each further call goes 114 lower.
        return Vec2{kWindow.width / 2, kListHeight - (row++ + 0.5f) * kRowHeight};
    };
    createButtonOpening(nextRow());
    for (int stage = 1; stage <= STAGE_ALL; ++stage) {
        const float y = nextRow().y;
        for (int event = 0; event < STAGE_STORY_NUM; ++event) {
            // The events of a stage share one y and stand at x 168, 371, 574.
            createButtonStageStory(stage, event, {kFirstEventX + kEventGap * event, y});
        }
    }
    createButtonFork(nextRow());
    for (int index = 0; index < kFinalEnding; ++index) createButtonEnding(index, nextRow());
}

void DatabookScrollview::createButtonOpening(Vec2 position) {
    addButton(DatabookEntry::opening(), position, [this] { removeOPNew(); });
}

void DatabookScrollview::createButtonStageStory(int stage, int event, Vec2 position) {
    addButton(DatabookEntry::stageStory(stage, event), position,
              [this, stage, event] { removeStageNew(stage, event); });
}

void DatabookScrollview::createButtonFork(Vec2 position) {
    addButton(DatabookEntry::fork(), position, [this] { removeForkNew(); });
}

void DatabookScrollview::createButtonEnding(int index, Vec2 position) {
    addButton(DatabookEntry::ending(index), position, [this, index] { removeENDNew(index); });
}

void DatabookScrollview::addButton(const DatabookEntry& entry, Vec2 position,
                                   std::function<void()> removeMark) {
    // Stage events stand side by side and need the small button; the other kinds have a row to
    // themselves.
    const TextButtonKind& create = entry.type == DatabookEntry::Type::Stage ? QBUI::createButtonStorySmall
                                                                            : QBUI::createButtonStoryLarge;
    Button& button = rows_->add(create(position, entry.title()), kButtonZ, entry.tag());
    QBUI::buttonSetEnable(button, entry.isUnlocked());
    // The entry is captured by value, since callers pass a temporary that is gone by the time of
    // the tap. One guard_ serves all the buttons.
    onTap(button, {.sound = false, .guard = &guard_}, [entry, removeMark = std::move(removeMark)] {
        transDatabookScene(entry);
        removeMark();
    });
}

void DatabookScrollview::transDatabookScene(const DatabookEntry& entry) {
    gts().toDatabookScene(entry.type, entry.stage, entry.number);
}

void DatabookScrollview::checkShowNew() {
    for (const DatabookEntry& entry : DatabookEntry::all()) {
        if (entry.isNew()) setNew(entry.tag());
    }
}

void DatabookScrollview::setNew(int tag) {
    // A tag without a button is passed over.
    if (Node* button = rows_->child(tag)) {
        // The mark is placed 36 to the left of the button's top right corner and 10 below it.
        button->add(QBUI::createSprite("new.png", button->size().at({1, 1}) - kNewMarkInset), kNewMark);
    }
}

void DatabookScrollview::removeNew(int tag) {
    if (Node* button = rows_->child(tag)) button->removeChild(kNewMark.tag);
}

void DatabookScrollview::removeNew(const DatabookEntry& entry) {
    // Runs on each replay, whether or not the entry was still new.
    entry.markAsRead();
    removeNew(entry.tag());
}

}  // namespace game
