/*
 * Takes the game from the splash to the title through two meeting points. The loading picture
 * appears once the splash has had its second and the services are made; the title appears once the
 * atlases are in and three seconds have passed. At each point the first arrival raises a flag and
 * the second moves on. The services are made when the scene enters, and are published through
 * services() for the rest of the game.
 */
#include "game/shell/launch/InitScene.h"

#include "game/shell/TransScenes.h"
#include "game/shell/launch/AsyncImageLoad.h"
#include "game/shell/launch/Loading.h"
#include "game/shell/launch/SplashLayer.h"
#include "game/shell/launch/TitleLayer.h"
#include "game/toolkit/QBRandom.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kSplash{.z = 10, .tag = 0};
constexpr Slot kLoading{.z = 20, .tag = 1};
constexpr Slot kLoader{.z = -1, .tag = 3};
constexpr Slot kTitle{.z = 40, .tag = 2};

constexpr float kSplashSeconds = 1.0f;
constexpr float kLoadingSeconds = 3.0f;

Handle<InitScene> instance;
std::optional<LOCALIZE_LANG> languageToStore;

}  // namespace

void QBTexp::unk() {
    textures().setKey({TEP1, TEP2, TEP3, TEP4});
}

InitScene& InitScene::sharedInstance() {
    if (!instance) instance = create();
    return *instance;
}

bool InitScene::exists() {
    return instance != nullptr;
}

void InitScene::release() {
    instance.reset();
}

void InitScene::setLanguageToStore(std::optional<LOCALIZE_LANG> language) {
    languageToStore = language;
}

InitScene::InitScene() {
    initIAP();
    showSplashFollow();
}

void InitScene::showSplashFollow() {
    // With false, since this splash is already inside the start scene and must not hand over to it
    // again.
    add(SplashLayer::create(), kSplash).init(false);
    // Fetched during the splash's second, ahead of the Loading layer that uses it.
    textures().loadInBackground(Loading::kPicture);
    scheduleOnce("splash", kSplashSeconds, [this] { checkShowLoading(); });
}

void InitScene::endSplashFollow() {
    if (auto* splash = child<SplashLayer>(kSplash.tag)) splash->endSplash();
}

void InitScene::finishedEntering() {
    // Entering again must not make the services a second time.
    if (!standup_) loadingData();
}

void InitScene::loadingData() {
    initAdPre();
    loadDB();
    initAudio();
    // Has to come before checkShowLoading below, which can start loading the atlases at once.
    QBTexp::unk();
    startInitialLoadTexture();
    initTransScenes();
    initRandom();
    initIAP();
    initAd();
    saveHoldIAPItem();
    setStandup();
    checkShowLoading();
}

void InitScene::loadDB() {
    logLine("LoadDB");
    saveStore_ = GameDM::create();
    services().saveStore = gdm();
    // A language set before the scene existed waits until the save store is published, and is
    // chosen before the typesetter is given its tag.
    if (languageToStore) chooseLanguage(*languageToStore);
    typesetter().setLanguage(languageTag());
}

void InitScene::initAudio() {
    audio_ = AudioEnginePX::create();
    services().audio = gam();
    audio_->loadVolume();
}

void InitScene::initTransScenes() {
    switcher_ = TransScenes::create();
    services().switcher = gts();
}

void InitScene::initRandom() {
    random_ = QBRandom::create();
    services().random = grd();
}

void InitScene::checkShowLoading() {
    // The exchange returns the old flag. If the services are ready after 0.3 seconds, that call
    // finds false and returns; the timer's call at 1.0 finds true and goes on.
    if (!std::exchange(splashWait_, true)) return;
    showLoadingLayer();
    startLoadTexture();
}

void InitScene::showLoadingLayer() {
    add(Loading::create(), kLoading);
}

void InitScene::startLoadTexture() {
    textureWait_ = false;
    // Requested early so that the title needn't wait for its own picture, which is not one of the
    // atlases.
    textures().loadInBackground(TitleLayer::pictureFor(getLocaLizedLanguageWithDB()));
    startLoadTextureAsync();
    runAfter(kLoadingSeconds, [this] {
        meetBeforeTitle("画像Async待ち終わり:画像ロードが終わってる",
                        "画像Async待ち終わり:画像ロードが終わってない");
    });
}

void InitScene::startLoadTextureAsync() {
    AsyncImageLoad& loader = add(AsyncImageLoad::create(), kLoader);
    loader.addEndEventListener([this] { endLoadTextureAsync(); });
    loader.startLoad();
}

void InitScene::endLoadTextureAsync() {
    removeChild(kLoader.tag);
    meetBeforeTitle("画像Asyncロード終わり:待ち時間が到来してる",
                    "画像Asyncロード終わり:待ち時間が到来してない");
}

// Called once by the timer and once by the loader, in either order. With atlases that take 5
// seconds, the timer logs logIfFirst at 3 and returns, and the loader then logs logIfLast and
// shows the title.
void InitScene::meetBeforeTitle(std::string_view logIfLast, std::string_view logIfFirst) {
    const bool last = std::exchange(textureWait_, true);
    logLine(last ? logIfLast : logIfFirst);
    if (!last) return;
    endShowLoadingLayer();
    showTitle();
}

void InitScene::endShowLoadingLayer() {
    if (auto* loading = child<Loading>(kLoading.tag)) {
        loading->stop();
        loading->remove();
    }
}

void InitScene::showTitle() {
    add(TitleLayer::create(), kTitle);
}

void InitScene::dropScreens() {
    removeChild(kSplash.tag);
    removeChild(kTitle.tag);
}

void InitScene::loadInitialTexture(std::string_view frameList) {
    logLine("LoadTexture:[%s]", frameList);
    textures().addFrames(frameList);
}

// Passing true for restart times each step by itself; false lets the next reading include this
// one.
void InitScene::showProcTime(bool restart, std::string_view label) {
    logLine("%s:%f", label,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - procStart_).count());
    if (restart) startProcTimer();
}

}  // namespace game
