// The base of every popup: a dimming back layer, a picture that holds the content, an opening and a closing
// animation, and a listener that hears the close code. What a code means is up to each popup.
#pragma once

#include "game/toolkit/QBUI.h"

namespace game {

class QBBasePopup : public Layer {
public:
    enum class ModalType { Modeless = 0, Modal = 1 };
    enum class ShowType { Scale = 0, FromTop = 1, FromRight = 2, Fade = 3, None = 4 };
    using CloseListener = std::function<void(int code)>;

    static constexpr Colour kDim = kBlack.withAlpha(150);
    static constexpr Slot kBackLayer{.z = 1, .tag = 300};
    static constexpr Slot kPicture{.z = 1, .tag = 301};
    static constexpr Slot kCloseButton{.z = 100, .tag = 302};

    explicit QBBasePopup(ModalType type = ModalType::Modal) { init(type); }
    // The usual popup: modal, dimming the screen, with this picture file in the middle.
    explicit QBBasePopup(std::string_view picture, ShowType type = ShowType::Scale);

    // --- Building

    void init(ModalType type);
    void setModal() { listenToTouches({}); }
    ColourLayer& setBackLayerColor(Colour colour);
    Sprite& setBackLayerImage(std::string_view file);
    // Needs the back layer. A `posY` other than 0 is where the picture starts.
    Sprite& setPopup(std::string_view picture, PictureSource source, ShowType type, float posY = 0);
    // Null until there is a picture.
    Sprite* getPopup() const;
    void setCloseButton(Vec2 position, std::string_view normal, std::string_view pressed);
    Button* getCloseButton() const;
    void setCloseSound(std::string file) { closeSound_ = std::move(file); }
    void setCloseOnTouch(bool closes) { closesOnTouch_ = closes; }

    ModalType getModalType() const { return modalType_; }
    void setModalType(ModalType type) { modalType_ = type; }
    ShowType getShowType() const { return showType_; }
    void setShowType(ShowType type) { showType_ = type; }

    // --- Opening and closing

    void addCloseEventListener(CloseListener listener) { closeListener_ = std::move(listener); }
    void startShowPopup();
    // Shrinks, tells the listener, and leaves. Of several calls, the first one's code counts.
    void startClosePopup(int code);
    // The same at once, with code 1.
    void closePopup() { close(1); }
    void hidePopup();
    void showPopup();

    virtual void touchBegan(Vec2) {}
    virtual void touchEnd(Vec2);

protected:
    virtual void endShowPopup() {}
    virtual void endClosePopup() { removeFromParent(); }

    // For laying content out: the picture, and a point at height `y`, `offset` to the right of its middle.
    Sprite& picture() const { return *getPopup(); }
    Vec2 middle(float y, float offset = 0) const { return {picture().size().width / 2 + offset, y}; }
    // The cross in the picture's corner. With a code, a tap on it closes the popup.
    Button& addCloseButton(Slot slot, int code);
    Button& addCloseButton(Slot slot, std::function<void()> tapped);

private:
    void startShowPopScale();
    void startShowPopTop();
    void startShowPopRight();
    void startShowPopFade();
    void startShowPopNormal();
    void open(const Action& animation);
    void setShown(bool shown);
    void close(int code);

    ModalType modalType_ = ModalType::Modeless;
    ShowType showType_ = ShowType::Scale;
    std::string closeSound_;
    CloseListener closeListener_;
    bool closesOnTouch_ = false;
};

// Adds a popup to its owner and opens it.
template <class Popup>
Popup& openPopup(Node& owner, Handle<Popup> popup, Slot slot, QBBasePopup::CloseListener closed = {}) {
    if (closed) popup->QBBasePopup::addCloseEventListener(std::move(closed));
    Popup& added = owner.add(std::move(popup), slot);
    added.startShowPopup();
    return added;
}

}  // namespace game
