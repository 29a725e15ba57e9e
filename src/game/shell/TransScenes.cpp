/*
 * Builds the next screen, wraps it in a scene and pushes it, replaces the current scene with it,
 * or pops back. The to...() methods choose the kind of change and the fade, and most of the work
 * ends in changeTo(). Where a method saves and purges, it does so before the new screen is built.
 * Replays are pushed, leaving the main screen alive underneath for toMainSceneFromMemory() to
 * return to.
 */
#include "game/shell/TransScenes.h"

#include "game/narrative/ending/EndingController.h"
#include "game/shell/debug/DebugLayer.h"
#include "game/shell/debug/DebugLogLayer.h"
#include "game/shell/launch/InitScene.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

using TransType = TransScenes::TransType;

constexpr float kFadeSeconds = 0.5f;
constexpr float kEndingFadeSeconds = 0.1f;

// Builds a screen, hands it its arguments if it takes any, and changes to it. Popping back builds nothing.
template <class Screen, class... Args>
Handle<Screen> changeTo(TransType type, float seconds, Args... args) {
    // The arguments go unused here and the result is null, so a caller that uses the screen must
    // check it.
    if (type == TransType::POP_BACK) {
        scenes().popBack(seconds);
        return nullptr;
    }
    auto screen = Screen::create();
    // Decided at compile time, so a screen that takes no arguments needs no init().
    if constexpr (sizeof...(Args) > 0) screen->init(args...);
    if (type == TransType::PUSH) {
        scenes().push(Scene::holding(screen), seconds);
    } else {
        scenes().replace(Scene::holding(screen), seconds);
    }
    return screen;
}

}  // namespace

void TransScenes::toInitScene() {
    // This scene is a shared instance, so it is not made anew by changeTo(), and no fade time is
    // given.
    scenes().replace(handleTo(InitScene::sharedInstance()));
}

void TransScenes::initMainScene() {
    transMainScene(TransType::PUSH, kFadeSeconds, MainLayer::FromType::FROM_TITLE);
}

void TransScenes::toMainSceneFromOther() {
    removeAllCacheData();
    transMainScene(TransType::REPLACE, kFadeSeconds, MainLayer::FromType::FROM_OTHER);
}

void TransScenes::toMainSceneFromEnding() {
    removeAllCacheData();
    transMainScene(TransType::REPLACE, kFadeSeconds, MainLayer::FromType::FROM_ENDING);
}

void TransScenes::toMainSceneFromMemory() {
    // Nothing is built on the way back, so FROM_OTHER never reaches a MainLayer here.
    transMainScene(TransType::POP_BACK, kFadeSeconds, MainLayer::FromType::FROM_OTHER);
    // The main screen was not built again, so its music has to be asked for.
    post(CUSTOM_EVENT_MAIN_BGM_PLAY);
}

void TransScenes::transMainScene(TransType type, float seconds, MainLayer::FromType from) {
    changeTo<MainLayer>(type, seconds, from);
}

void TransScenes::toEndingScene(int ending) {
    removeAllCacheData();
    transEndingScene(TransType::REPLACE, kEndingFadeSeconds, ending);
}

void TransScenes::transEndingScene(TransType type, float seconds, int ending) {
    // The ending starts only after its scene has been handed over, and not at all if no screen was
    // built.
    if (const auto screen = changeTo<EndingController>(type, seconds, ending)) screen->start();
}

void TransScenes::toDatabookScene(DatabookLayer::DATA_TYPE entry, int stage, int number) {
    removeAllCacheData();
    // Pushed, not replaced: the way back relies on the main scene still lying below.
    transDatabookScene(TransType::PUSH, kFadeSeconds, entry, stage, number);
}

void TransScenes::transDatabookScene(TransType type, float seconds, DatabookLayer::DATA_TYPE entry, int stage,
                                     int number) {
    changeTo<DatabookLayer>(type, seconds, entry, stage, number);
}

void TransScenes::toDebugScene() {
    transDebugScene(TransType::REPLACE, kFadeSeconds);
}

void TransScenes::transDebugScene(TransType type, float seconds) {
    changeTo<DebugLayer>(type, seconds);
}

void TransScenes::toDebugLogScene() {
    transDebugLogScene(TransType::REPLACE, kFadeSeconds);
}

void TransScenes::transDebugLogScene(TransType type, float seconds) {
    changeTo<DebugLogLayer>(type, seconds);
}

void TransScenes::removeAllCacheData() {
    // The outgoing scene is still up at this point, so the pictures it shows are not freed by this
    // call.
    textures().purge();
    gdm().saveDataAll();
}

}  // namespace game
