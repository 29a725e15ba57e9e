// The publisher's three questions: a picture on a veil that blocks every touch, and two buttons, either of
// which removes it.
#pragma once

#include "game/Prelude.h"

namespace game {

struct OverlayLook;

class VynOverlay : public Layer {
protected:
    void build(const OverlayLook& look);

private:
    virtual void accepted() = 0;

    void initLayer();
    void initTouch();
    void initBack(const OverlayLook& look);
    void initbtn(const OverlayLook& look);
    void initLable() {}  // The pictures carry the whole message.

    ColourLayer* veil_ = nullptr;
};

// The guide's offer of a video for gems.
class VynADLayerForChara : public VynOverlay {
public:
    static Handle<VynADLayerForChara> create() { return make<VynADLayerForChara>(); }
    VynADLayerForChara() { initVynADLayerForChara(); }

private:
    void initVynADLayerForChara();
    void accepted() override;
};

// The item popup's offer of the same, which has a cool-down of its own.
class VynADVideoLayer : public VynOverlay {
public:
    static Handle<VynADVideoLayer> create() { return make<VynADVideoLayer>(); }
    VynADVideoLayer() { initVynADVideoLayer(); }

private:
    void initVynADVideoLayer();
    void accepted() override;
};

// The quit confirmation. However it goes, by a button or with its screen, the Back key works again.
class VynESCLayer : public VynOverlay {
public:
    static Handle<VynESCLayer> create() { return make<VynESCLayer>(); }
    VynESCLayer() { initVynESCLayer(); }
    ~VynESCLayer() override;

private:
    void initVynESCLayer();
    void accepted() override;
};

}  // namespace game
