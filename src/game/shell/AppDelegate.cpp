/*
 * Runs the game's life for the host: launching opens the surface, fits the canvas to it and shows
 * the splash, while background and foreground calls stop and restart animation and sound. The
 * services come into being only after the splash, so those calls must check for them first. The
 * destructor undoes a launch, scenes first.
 */
#include "game/shell/AppDelegate.h"

#include "game/platform/ads/RewardVideos.h"
#include "game/platform/publisher/Vynmanager.h"
#include "game/platform/purchase/IAPController.h"
#include "game/platform/purchase/InAppPurchaseController.h"
#include "game/platform/social/SNSCustom.h"
#include "game/shell/launch/InitScene.h"
#include "game/shell/launch/SplashLayer.h"
#include "game/toolkit/QBTimeRecovery.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Size kSmallestCanvas{750, 1336};
constexpr Size kLargestCanvas{1002, 1632};
constexpr float kTallAspect = 0.5f;
constexpr float kFrameSeconds = 1.0f / 60;

// A 1080 by 2400 surface has aspect 0.45, under 0.5, so SHOW_ALL is called with 750 by 1632; 1080
// by 1920 has 0.5625 and starts from 750 by 1336.
Size canvasFor(Size surface) {
    const float aspect = surface.width / surface.height;
    logLine("画面表示基準:w[%f]h[%f] res[%f] ", surface.width, surface.height, aspect);
    Size canvas{kSmallestCanvas.width, aspect < kTallAspect ? kLargestCanvas.height : kSmallestCanvas.height};
    Vynmanager::SHOW_ALL(kSmallestCanvas.width, kLargestCanvas.width, kSmallestCanvas.height,
                         kLargestCanvas.height, aspect, canvas.width, canvas.height);
    return canvas;
}

// exists() is asked first, so sharedInstance() is only reached when there is an instance.
bool servicesExist() {
    return InitScene::exists() && InitScene::sharedInstance().getStandup();
}

}  // namespace

AppDelegate::AppDelegate(LaunchOptions options) : options_(options) {}

AppDelegate::~AppDelegate() {
    // A delegate that never launched has nothing of its own to release.
    if (!launched_) return;
    // The scenes go while the services their layers use are still there.
    Engine::current().dropScenes();
    // What outlives the scenes belongs to this run too: the next one makes its own, on its own engine.
    InitScene::release();
    Vynmanager::release();
    SNSCustom::release();
    IAPController::destroyInstance();
    InAppPurchaseController::destroyInstance();
    forgetRequestedVideos();
    ParamLoader::dropCaches();
}

SurfaceFormat AppDelegate::surfaceFormat() const {
    return {.colourBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool AppDelegate::launched() {
    launched_ = true;
    QBTimeRecovery::keepStartsOnTheClock();
    Vynmanager::getInstance().initJni();

    Engine& engine = Engine::current();
    engine.openSurface("Velloquin");
    engine.setFrameInterval(kFrameSeconds);
    engine.setCanvasSize(canvasFor(host().surfaceSize()));

    InitScene::setLanguageToStore(options_.language);
    auto splash = SplashLayer::create();
    splash->init(true);
    scenes().push(Scene::holding(splash));
    return true;
}

void AppDelegate::enteredBackground() {
    Engine::current().setAnimating(false);
    // Leaving during the splash stops the animation, but there is nothing yet to save or pause.
    if (!servicesExist()) return;
    gdm().saveSubData();
    gam().pauseBgm();
    gam().pauseSe();
}

void AppDelegate::enteredForeground() {
    Engine::current().setAnimating(true);
    if (!servicesExist()) return;
    gam().resumeBgm();
    gam().resumeSe();
    post(CUSTOM_EVENT_ESA_CHECK_RESHOW);
}

}  // namespace game
