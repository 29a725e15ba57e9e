/*
 * Builds the box from a table of button places and titles, then fits its height to the texts.
 * init() stores its arguments and runs initPop(), initMenu() and initMsg() in that order, since
 * buttons and texts are added to the panel and the texts start above the top row of buttons. A tap
 * hands the button's number to the listener and then closes the box.
 */
#include "game/toolkit/widgets/QBMsgbox.h"

#include "game/toolkit/Taps.h"

namespace game {
namespace {

// Shares the tag of the base popup's kPicture; the later steps reach the panel through picture().
constexpr Slot kPanel{.z = 300, .tag = QBBasePopup::kPicture.tag};
constexpr Slot kTitle{.z = 320, .tag = 5};
constexpr Slot kMessage{.z = 320, .tag = 3};
constexpr int kButtonZ = 1;

// The part of the frame that stretches; the corners outside it keep their size as the box grows.
constexpr Rect kPanelMiddle{8, 8, 128, 128};
constexpr float kButtonHeight = 92;
constexpr float kRowStep = 91;  // Neighbours share their dividing line.
constexpr float kTextWidth = 500;
constexpr float kTextMargin = 45;
constexpr float kTitleGap = 20;

constexpr const char* kPlainFont = "Helvetica";
constexpr const char* kBoldFont = "Helvetica Bold";
constexpr float kTitleSize = 30;
constexpr float kMessageSize = 26;
constexpr float kButtonTextSize = 30;
constexpr Colour kButtonTextColour{0, 102, 255};

// Calling a look makes a button with its pictures, so a Place can carry one as plain data.
struct ButtonLook {
    std::string_view normal;
    std::string_view pressed;  // And disabled.

    Handle<Button> operator()(Vec2 position, std::string title, bool bold) const {
        return QBUI::createButtonPlistWithText(
            position, {normal, pressed, pressed},
            {std::move(title), bold ? kBoldFont : kPlainFont, kButtonTextSize, kButtonTextColour});
    }
};

constexpr ButtonLook createButton2w001{"btn_RTMsgbox00101.png", "btn_RTMsgbox00102.png"};
constexpr ButtonLook createButton2w002{"btn_RTMsgbox00201.png", "btn_RTMsgbox00202.png"};
constexpr ButtonLook createButton3w001{"btn_RTMsgbox00301.png", "btn_RTMsgbox00302.png"};
constexpr ButtonLook createButton3w002{"btn_RTMsgbox00401.png", "btn_RTMsgbox00402.png"};

struct Place {
    ButtonLook look;
    float across;  // As a share of the box's width.
    int row;       // From the bottom.
};

constexpr Place kLeft{createButton2w001, 0.25f, 0};
constexpr Place kRight{createButton2w002, 0.75f, 0};
constexpr Place kBottom{createButton3w001, 0.5f, 0};
constexpr Place kSecond{createButton3w002, 0.5f, 1};
constexpr Place kThird{createButton3w002, 0.5f, 2};

// What a type prescribes. Members left out leave the caller's labels and emphasis in force. The
// topmost place must come last, because initMsgNormal() measures from it.
struct ButtonSet {
    std::vector<Place> places;
    std::vector<std::string> labels;
    std::optional<int> emphasised;
};

const ButtonSet& buttonsOf(QBMsgbox::Type type) {
    // In the order of the types' numbers.
    static const std::array<ButtonSet, 8> kSets{{
        {{kLeft, kRight}, {"いいえ", "はい"}, 2},
        {{kLeft, kRight}, {"No", "Yes"}, 2},
        {{kLeft, kRight}, {"Cancel", "OK"}, 2},
        {{kLeft, kRight}},
        {{kBottom, kSecond}},
        {{kBottom, kSecond, kThird}},
        {{kBottom}},
        {{kBottom}, {"OK"}},
    }};
    // at() throws for a number outside the table.
    return kSets.at(static_cast<std::size_t>(type));
}

// Stands a text on `bottom`, and returns its height.
float addText(Node& panel, Slot slot, const std::string& text, const char* font, float size, float bottom) {
    // An empty text adds no label, but the caller still adds the gap that follows it.
    if (text.empty()) return 0;
    Label& label = panel.add(
        QBUI::createLabelKV(text, {}, {.size = size, .colour = kBlack, .box = {kTextWidth, 0}, .font = font}),
        slot);
    label.setPosition({panel.size().width / 2, bottom + label.size().height / 2});
    return label.size().height;
}

}  // namespace

void QBMsgbox::init(Type type, std::string title, std::string message) {
    type_ = type;
    title_ = std::move(title);
    message_ = std::move(message);
    initPop();
    initMenu();
    initMsg();
}

void QBMsgbox::init(Type type, std::string title, std::string message, int emphasised,
                    const std::vector<std::string>& labels) {
    // Set before the shared init(), which builds the buttons from them at once.
    emphasised_ = emphasised;
    labels_.insert(labels_.end(), labels.begin(), labels.end());
    init(type, std::move(title), std::move(message));
}

void QBMsgbox::initPop() {
    auto panel = NineSliceSprite::create(textures().frame("pop_RTMsgbox001.png"), kPanelMiddle);
    setBackLayerColor(kDim).add(panel, kPanel).setPosition(canvasCentre());
}

void QBMsgbox::initMenu() {
    const ButtonSet& set = buttonsOf(type_);
    labels_.insert(labels_.end(), set.labels.begin(), set.labels.end());
    // One label for each place: missing ones become empty and surplus ones are cut. With CancelOk
    // and a caller's "Back", the list "Back", "Cancel", "OK" keeps its first two.
    labels_.resize(set.places.size());
    // The set's own emphasis wins over the caller's number.
    emphasised_ = set.emphasised.value_or(emphasised_);

    for (int index = 0; index < std::ssize(set.places); ++index) {
        const Place& place = set.places[index];
        const int number = index + 1;
        // Row 0 is centred at 46 and row 1 at 46 + 91 = 137.
        const Vec2 position{picture().size().width * place.across, kButtonHeight / 2 + kRowStep * place.row};
        Button& button =
            picture().add(place.look(position, labels_[index], number == emphasised_), kButtonZ, index);
        onTap(button, {.sparkle = false}, [this, number] { buttonTaped(number); });
    }
}

void QBMsgbox::initMsgNormal() {
    // Climbs from the top row of buttons. Three stacked buttons start the message at 92 + 182 + 45
    // = 319; a message 60 high puts the title at 399, and a title 36 high makes the box 480 high.
    float y = kButtonHeight + kRowStep * buttonsOf(type_).places.back().row + kTextMargin;
    y += addText(picture(), kMessage, message_, kPlainFont, kMessageSize, y) + kTitleGap;
    y += addText(picture(), kTitle, title_, kBoldFont, kTitleSize, y) + kTextMargin;
    // Only the height changes, so positions worked out from the width still hold.
    picture().setSize({picture().size().width, y});
}

void QBMsgbox::buttonTaped(int number) {
    // The listener runs before the box is closed; without one, a tap just closes it.
    if (buttonListener_) buttonListener_(number);
    closePopup();
}

}  // namespace game
