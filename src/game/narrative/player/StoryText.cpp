/*
 * Builds the text box and turns taps on its buttons into calls on its owner. `init` must come
 * first, because the setters write to the frame and buttons that it makes. The title, the story
 * and the buttons hang on the frame, while the bar is a sibling with a visibility of its own. The
 * video button and the badge exist in a talk's box alone, so their setters do nothing elsewhere.
 */
#include "game/narrative/player/StoryText.h"

#include "game/data/Placeholder.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kFrame{.z = 10, .tag = 0};
constexpr Slot kUnderBar{.z = 15, .tag = 1};
// On the frame. What has a negative z peeks over its top edge from behind.
constexpr Slot kTitle{.z = 20, .tag = 2};
constexpr Slot kStory{.z = 1, .tag = 3};
constexpr Slot kLeft{.z = 1, .tag = 4};
constexpr Slot kRight{.z = 1, .tag = 5};
constexpr Slot kSkip{.z = -1, .tag = 6};
constexpr Slot kClose{.z = -1, .tag = 7};
constexpr Slot kMovie{.z = 1, .tag = 8};
constexpr Slot kBadge{.z = -1, .tag = 9};
// On the badge.
constexpr Slot kCount{.z = 1, .tag = 10};

constexpr float kArrowInset = 35;
constexpr float kArrowY = 170;
constexpr float kPeekingY = 384;

// A label is made when it is first written.
void write(Node& parent, Slot slot, std::string_view words, Vec2 position, const LabelStyle& style) {
    // The label is found again by its tag. Later calls change the words and nothing else: the
    // position and style of the first call stay.
    if (auto* label = parent.child<Label>(slot.tag)) {
        label->setText(words);
    } else {
        parent.add(QBUI::createLabelKV(words, position, style), slot);
    }
}

}  // namespace

void StoryText::init(Owner* owner, TYPE type) {
    owner_ = owner;
    // The frame comes before the menu, which measures its width and hangs the buttons on it, and
    // the arrows must exist before they are animated.
    initFlame();
    initMenu(type);
    startArrowAnimation();
    if (type == TYPE::Talk) initRemain();
}

void StoryText::initFlame() {
    const Vec2 position = fromCentre(0, -368);
    frame_ = &add(QBUI::createSprite("pop_talk01.png", position), kFrame);
    // It shares the frame's position but is added to this layer, so hiding the frame by its own
    // setter does not address the bar.
    underBar_ = &add(QBUI::createSprite("pop_talk02.png", position), kUnderBar);
}

void StoryText::initMenu(TYPE type) {
    const float width = frame_->size().width;
    left_ =
        &addButton(QBUI::createButtonTextLeft({kArrowInset, kArrowY}), kLeft, &Owner::btnLeftTapped, &guard_);
    // Measured from the right edge, to mirror the left arrow: both stand 35 in from their side.
    right_ = &addButton(QBUI::createButtonTextRight({width - kArrowInset, kArrowY}), kRight,
                        &Owner::btnRightTapped, &guard_);
    skip_ = &addButton(QBUI::createButtonTextSkip({width - 162, kPeekingY}), kSkip, &Owner::btnSkipTapped,
                       &guard_);
    // Close is left out of the guard that the other buttons share.
    close_ = &addButton(QBUI::createButtonTextClose({width - 74, kPeekingY}), kClose, &Owner::btnCloseTapped,
                        nullptr);
    if (type == TYPE::Talk) {
        movie_ = &addButton(QBUI::createButtonMovieLarge({width / 2, 110}, text(KEY_TEXT::WatchVideo)),
                            kMovie, &Owner::btnMovieTapped, &guard_);
    }
    // These three wait for the player to ask for them. The arrows are not hidden here, but set for
    // each line by `setMenuVisibleArrow`.
    setMenuVisibleSkip(false);
    setMenuVisibleClose(false);
    setMenuVisibleMovie(false);
}

Button& StoryText::addButton(Handle<Button> button, Slot slot, void (Owner::*handler)(), TapGuard* guard) {
    // The tap looks `owner_` up when it happens instead of capturing the owner, so `forgetOwner`
    // also silences buttons that were made earlier. The handler is a pointer to a virtual method,
    // so the owner's override is the one that runs.
    return onTap(frame_->add(std::move(button), slot), {.guard = guard}, [this, handler] {
        if (owner_) (owner_->*handler)();
    });
}

void StoryText::startArrowAnimation() {
    startWiggling(*left_, Towards::Left);
    startWiggling(*right_, Towards::Right);
}

void StoryText::initRemain() {
    badge_ = &frame_->add(QBUI::createSprite("talk_01.png", {160, kPeekingY}), kBadge);
}

void StoryText::setTitle(std::string_view title) {
    write(*frame_, kTitle, title, {68, 307},
          {.size = 30, .colour = COLOR_STORY_TEXT, .anchor = anchor::kLeft});
}

void StoryText::setStory(std::string_view story) {
    write(*frame_, kStory, story, {354, 146},
          {.size = 25,
           .colour = COLOR_STORY_TEXT,
           .box = {420, 224},
           .align = Align::Left,
           .verticalAlign = VerticalAlign::Top});
}

void StoryText::setRemain(int talks) {
    // There is no badge unless `init` was given the Talk type.
    if (!badge_) return;
    write(*badge_, kCount, fillPlaceholder(text(KEY_TEXT::TalksLeft), talks), {132, 47},
          {.size = 26, .colour = kBlack});
}

void StoryText::setMenuVisibleArrow(bool left, bool right) {
    left_->setVisible(left);
    right_->setVisible(right);
}

void StoryText::setMenuVisibleMovie(bool visible) {
    if (movie_) movie_->setVisible(visible);
}

}  // namespace game
