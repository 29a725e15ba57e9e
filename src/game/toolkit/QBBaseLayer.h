// The base of every full-screen layer. One either handles touches itself or is modal, and swallows them all.
#pragma once

#include "game/toolkit/QBUI.h"

namespace game {

class QBBaseLayer : public Layer {
public:
    // True sends touches to the four handlers below; false changes nothing.
    void setTouchEnabled(bool on);
    void initTouch();
    // Only what is drawn above the layer, such as its own buttons, is still touched.
    void setModal() { listenToTouches({}); }
    void removeTouch() { stopListeningToTouches(); }

    Sprite& setBackLayer(std::string_view picture, Slot slot, PictureSource source);
    ColourLayer& setBackLayerColor(Colour colour, Slot slot);
    void setBaseBack();
    // Adds the layer that listens to the Back key.
    void setAndroidkeyControll(Handle<Node> keyLayer);

    static void loadTexure(std::string_view frameList) { textures().addFrames(frameList); }
    static void removeTexure(std::string_view frame) { textures().removeFrame(frame); }
    static void setButtonEnabled(Node& parent, int tag, bool on);
    static void setButtonEnabledManual(Node&, int, bool) {}

protected:
    // True claims the touch.
    virtual bool touchBegan(Vec2) { return true; }
    virtual void touchMoved(Vec2) {}
    virtual void touchEnded(Vec2) {}
    virtual void touchCancelled() {}
};

}  // namespace game
