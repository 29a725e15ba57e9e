/*
 * Builds three questions with one routine, from a table that gives each look its pictures and
 * button places. The constructors call build(); a tap on the accepting button later reaches the
 * class through the virtual accepted().
 */
#include "game/platform/publisher/VynOverlay.h"

#include "game/platform/publisher/Vynmanager.h"

namespace game {

struct OverlayLook {
    struct Choice {
        std::string_view normal;
        std::string_view pressed;
        // Added to the canvas centre: {0, -150} lies 150 below it.
        Vec2 fromCentre;
    };

    std::string_view picture;
    Choice accept;
    Choice decline;
};

namespace {

constexpr OverlayLook kVideoOffer{
    .picture = "Vynres/VynADLayer1.png",
    .accept = {"Vynres/VynShowADoff.png", "Vynres/VynShowADon.png", {0, -150}},
    .decline = {"Vynres/VynADCloseoff.png", "Vynres/VynADCloseoff.png", {284, 230}},
};
constexpr OverlayLook kQuitConfirmation{
    .picture = "Vynres/VynESCLayerBG.png",
    .accept = {"Vynres/VynYESCoff.png", "Vynres/VynYESCon.png", {-30, -190}},
    .decline = {"Vynres/VynNESCoff.png", "Vynres/VynNESCon.png", {-30, -80}},
};

constexpr Colour kVeil = kBlack.withAlpha(80);
constexpr int kVeilZ = 1;
constexpr int kMenuZ = 3;

}  // namespace

// The veil must come first, because the steps after it add to it or listen through it.
void VynOverlay::build(const OverlayLook& look) {
    initLayer();
    initTouch();
    initBack(look);
    initbtn(look);
    initLable();
}

void VynOverlay::initLayer() {
    veil_ = &add(ColourLayer::create(kVeil), kVeilZ);
}

void VynOverlay::initTouch() {
    // No handlers are given, as the listener is there to take touches and not to act on them.
    veil_->listenToTouches({});
}

void VynOverlay::initBack(const OverlayLook& look) {
    veil_->add(Sprite::create(textures().file(look.picture))).setPosition(canvasCentre());
}

void VynOverlay::initbtn(const OverlayLook& look) {
    PictureMenu& menu = veil_->add(PictureMenu::create(), kMenuZ);
    const auto addChoice = [&](const OverlayLook::Choice& choice, bool accepts) {
        menu.addItem(textures().file(choice.normal), textures().file(choice.pressed),
                     canvasCentre() + choice.fromCentre, [this, accepts] {
                         // The answer comes before the removal, which may destroy the overlay that
                         // accepted() runs on.
                         if (accepts) accepted();
                         removeFromParent();
                     });
    };
    addChoice(look.accept, true);
    addChoice(look.decline, false);
}

void VynADLayerForChara::initVynADLayerForChara() {
    build(kVideoOffer);
}

void VynADLayerForChara::accepted() {
    // This only asks for the video. Word of a finished one comes separately, as a code to
    // Vynmanager::JavaCallBack().
    Vynmanager::getInstance().VynManagerCallJni("ShowVideo_InfoChara");
}

void VynADVideoLayer::initVynADVideoLayer() {
    build(kVideoOffer);
}

void VynADVideoLayer::accepted() {
    Vynmanager::getInstance().VynManagerCallJni("ShowVideo_Item");
    // The wait starts with the request, so it runs whatever the Java side answers.
    Vynmanager::getInstance().SetItemCD();
}

void VynESCLayer::initVynESCLayer() {
    build(kQuitConfirmation);
}

VynESCLayer::~VynESCLayer() {
    Vynmanager::getInstance().setQuitPending(false);
}

void VynESCLayer::accepted() {
    Vynmanager::quit();
}

}  // namespace game
