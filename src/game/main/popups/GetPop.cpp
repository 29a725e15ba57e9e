/*
 * Turns an item type into an icon and a text by way of a table, and adds a thanks line when the
 * reward came from a video. announce() builds no popup itself: it posts the choice as an event,
 * for a listener to create one.
 */
#include "game/main/popups/GetPop.h"

#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kIcon{.z = 20, .tag = 0};
constexpr Slot kClose{.z = 40, .tag = 1};
constexpr Slot kTitle{.z = 30, .tag = 2};
constexpr Slot kBody{.z = 30, .tag = 3};
constexpr float kTextSize = 35;

struct Reward {
    std::string_view icon;
    KEY_TEXT body;
};

// By item type.
constexpr std::array<Reward, 4> kRewards{{
    {"item_gem.png", KEY_TEXT::GemsReceived},
    {"item_exp.png", KEY_TEXT::SpecialFoodRefilled},
    {"item_heart.png", KEY_TEXT::TalkRefilled},
    {"item_heart.png", KEY_TEXT::TalkUnlocked},
}};

}  // namespace

Handle<GetPop> GetPop::create(ItemType item, SceneType scene) {
    auto popup = create();
    popup->init(item, scene);
    return popup;
}

void GetPop::announce(ItemType item, SceneType scene, bool resume) {
    // A listener has to read the values in this order: item, scene, resume. The enums travel as
    // plain integers.
    post(CUSTOM_EVENT_POP_GET_OPEN, Value::List{static_cast<int>(item), static_cast<int>(scene), resume});
}

void GetPop::init(ItemType item, SceneType scene) {
    // Added before the item is checked, so that even a notice for an unknown item can be closed.
    addCloseButton(kClose, 1);
    // A negative number becomes a huge one when made unsigned, so the single comparison below
    // turns away values on both sides of the table.
    const auto row = static_cast<std::size_t>(item);
    if (row >= kRewards.size()) return;
    initIcon(kRewards[row].icon);
    initContents(scene == SceneType::AfterVideo ? text(KEY_TEXT::VideoThanks) : "", text(kRewards[row].body));
}

void GetPop::setMenuEnabled(bool on) {
    // Before init() there is no close button to find.
    if (auto* close = picture().child<Button>(kClose.tag)) close->setEnabled(on);
}

void GetPop::initIcon(std::string_view icon) {
    startHopping(picture().add(QBUI::createSprite(icon, middle(490)), kIcon));
}

void GetPop::initContents(std::string_view title, std::string_view body) {
    picture().add(QBUI::createLabelKV(title, middle(300), {.size = kTextSize}), kTitle);
    picture().add(QBUI::createLabelKV(body, middle(227), {.size = kTextSize, .box = {600, 150}}), kBody);
}

}  // namespace game
