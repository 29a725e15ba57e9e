/*
 * Builds a popup as a back layer with the picture inside it, and takes it through opening and
 * closing. The back layer must be added first, then the picture, and only then startShowPopup,
 * which reveals both and runs the animation for the show type. startClosePopup shrinks the picture
 * and ends in close(), which closePopup reaches directly. Both parts are looked up by tag, not
 * kept in members.
 */
#include "game/toolkit/QBBasePopup.h"

#include "game/data/Services.h"
#include "game/toolkit/AudioEnginePX.h"
#include "game/toolkit/Taps.h"

namespace game {
namespace {

constexpr float kClosedScale = 0.1f;
// Opening by scale grows from 0.1 to 1.3 and settles at 1, each part taking 0.2 seconds.
constexpr float kOvershootScale = 1.3f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kSlideSeconds = 1.3f;

Vec2 startingPoint(QBBasePopup::ShowType type, float posY) {
    // 0 stands for no height given, so it cannot be asked for as a starting height.
    if (posY != 0) return {canvasCentre().x, posY};
    // One and a half canvases up: on a canvas 1000 high the picture starts at 1500, beyond the top
    // edge.
    if (type == QBBasePopup::ShowType::FromTop) return canvasSize().at({0.5f, 1.5f});
    if (type == QBBasePopup::ShowType::FromRight) return canvasSize().at({1.5f, 0.5f});
    return canvasCentre();
}

}  // namespace

QBBasePopup::QBBasePopup(std::string_view picture, ShowType type) : QBBasePopup() {
    // Must precede setPopup, which uses the back layer without checking that it is there.
    setBackLayerColor(kDim);
    setPopup(picture, PictureSource::File, type);
}

void QBBasePopup::init(ModalType type) {
    modalType_ = type;
    // Touches are swallowed from here on. A later setModalType only records the type and does not
    // change this.
    if (type == ModalType::Modal) setModal();
}

ColourLayer& QBBasePopup::setBackLayerColor(Colour colour) {
    ColourLayer& back = add(QBUI::createColorLayerFull(colour), kBackLayer);
    back.setVisible(false);
    return back;
}

Sprite& QBBasePopup::setBackLayerImage(std::string_view file) {
    Sprite& back = add(Sprite::create(textures().file(file)), kBackLayer);
    back.setAnchor(anchor::kBottomLeft);
    back.setVisible(false);
    return back;
}

Sprite& QBBasePopup::setPopup(std::string_view picture, PictureSource source, ShowType type, float posY) {
    showType_ = type;
    Sprite& sprite = child(kBackLayer.tag)->add(Sprite::create(QBUI::loadPicture(picture, source)), kPicture);
    sprite.setPosition(startingPoint(type, posY));
    sprite.setVisible(false);
    // The starting state has to suit the animation that will run. Calling setShowType afterwards
    // picks another animation but does not redo this state.
    if (type == ShowType::Scale) sprite.setScale(kClosedScale);
    if (type == ShowType::Fade) sprite.setOpacity(0);
    return sprite;
}

Sprite* QBBasePopup::getPopup() const {
    const Node* back = child(kBackLayer.tag);
    return back ? back->child<Sprite>(kPicture.tag) : nullptr;
}

void QBBasePopup::setCloseButton(Vec2 position, std::string_view normal, std::string_view pressed) {
    // picture() dereferences getPopup(), so it may be used only once there is a picture.
    if (!getPopup()) return;
    Button& button = picture().add(QBUI::createButtonClosePopup(position, normal, pressed), kCloseButton);
    onTap(button, {.sparkle = false, .sound = false}, [this] { startClosePopup(0); });
}

Button* QBBasePopup::getCloseButton() const {
    return getPopup() ? picture().child<Button>(kCloseButton.tag) : nullptr;
}

Button& QBBasePopup::addCloseButton(Slot slot, int code) {
    return addCloseButton(slot, [this, code] { startClosePopup(code); });
}

Button& QBBasePopup::addCloseButton(Slot slot, std::function<void()> tapped) {
    Button& button = picture().add(QBUI::createButtonPopClose(picture()), slot);
    return onTap(button, {.sparkle = false}, std::move(tapped));
}

void QBBasePopup::startShowPopup() {
    switch (showType_) {
        case ShowType::Scale:
            return startShowPopScale();
        case ShowType::FromTop:
            return startShowPopTop();
        case ShowType::FromRight:
            return startShowPopRight();
        case ShowType::Fade:
            return startShowPopFade();
        case ShowType::None:
            return startShowPopNormal();
    }
}

void QBBasePopup::startShowPopScale() {
    open(sequence(scaleTo(kScaleSeconds, kOvershootScale), scaleTo(kScaleSeconds, 1.0f)));
}

void QBBasePopup::startShowPopTop() {
    open(bounceOut(moveTo(kSlideSeconds, canvasCentre())));
}

void QBBasePopup::startShowPopRight() {
    open(easeOut(moveTo(kSlideSeconds, canvasCentre()), 2.0f));
}

void QBBasePopup::startShowPopFade() {
    open(fadeIn(kSlideSeconds));
}

void QBBasePopup::startShowPopNormal() {
    // With no animation to wait for, endShowPopup runs before startShowPopup returns.
    setShown(true);
    endShowPopup();
}

void QBBasePopup::open(const Action& animation) {
    setShown(true);
    // The animation runs on the picture, so endShowPopup is not called when there is none.
    if (getPopup()) picture().run(sequence(animation, call([this] { endShowPopup(); })));
}

void QBBasePopup::startClosePopup(int code) {
    if (!closeSound_.empty()) gam().playSEKV(closeSound_);
    // Without a picture there is nothing to shrink and close() is not reached; closePopup() works
    // without one.
    if (!getPopup()) return;
    picture().run(sequence(scaleTo(kScaleSeconds, kClosedScale), call([this, code] { close(code); })));
}

void QBBasePopup::close(int code) {
    hidePopup();
    if (closeListener_) closeListener_(code);
    // Comes last because by default it takes the popup out of its parent, which may end this
    // object's life. The listener before it still finds the popup in place, though hidden.
    endClosePopup();
}

void QBBasePopup::hidePopup() {
    setShown(false);
}

void QBBasePopup::showPopup() {
    setShown(true);
    // A closing animation leaves the picture at 0.1, so showing it again must restore its size.
    if (getPopup()) picture().setScale(1);
}

void QBBasePopup::setShown(bool shown) {
    // Both parts were hidden separately when they were built, so both have to be switched.
    if (Node* back = child(kBackLayer.tag)) back->setVisible(shown);
    if (getPopup()) picture().setVisible(shown);
}

void QBBasePopup::touchEnd(Vec2) {
    // Off unless setCloseOnTouch was called; it closes at once, without the shrinking or the close
    // sound.
    if (closesOnTouch_) closePopup();
}

}  // namespace game
