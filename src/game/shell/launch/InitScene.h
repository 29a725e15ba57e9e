// The start scene. It owns the shared services, leads from the splash through loading to the title, and
// stays at the bottom of the scene stack for the whole run.
#pragma once

#include <chrono>

#include "game/Prelude.h"
#include "game/data/Localisation.h"
#include "game/data/Services.h"

namespace game {

// Gives the engine the key that the atlases are enciphered with.
struct QBTexp {
    static void unk();
};

class InitScene : public Scene {
public:
    // Made on first use.
    static InitScene& sharedInstance();
    static bool exists();
    static void release();
    static void setLanguageToStore(std::optional<LOCALIZE_LANG> language);

    static Handle<InitScene> create() { return make<InitScene>(); }
    InitScene();
    ~InitScene() override { services() = {}; }

    // Null until the scene has entered. Most code uses the free functions of Services.h.
    GameDM* gdm() const { return saveStore_.get(); }
    AudioEnginePX* gam() const { return audio_.get(); }
    TransScenes* gts() const { return switcher_.get(); }
    QBRandom* grd() const { return random_.get(); }
    // Whether the services exist.
    bool getStandup() const { return standup_; }
    void setStandup() { standup_ = true; }
    // Once the game is pushed over this scene it never shows again, and its pictures only take up memory.
    void dropScreens();

    void endSplashFollow();
    static void loadInitialTexture(std::string_view frameList);
    // For timing a step of the start-up in the log.
    void startProcTimer() { procStart_ = std::chrono::steady_clock::now(); }
    void showProcTime(bool restart, std::string_view label);

private:
    void finishedEntering() override;
    void showSplashFollow();
    void loadingData();
    void loadDB();
    void initAudio();
    void initTransScenes();
    void initRandom();

    void checkShowLoading();
    void showLoadingLayer();
    void startLoadTexture();
    void startLoadTextureAsync();
    void endLoadTextureAsync();
    void meetBeforeTitle(std::string_view logIfLast, std::string_view logIfFirst);
    void endShowLoadingLayer();
    void showTitle();

    // Where a build that sells gems or shows advertisements would start them.
    void initIAP() {}
    void initAdPre() {}
    void initAd() {}
    void saveHoldIAPItem() {}
    void startInitialLoadTexture() {}

    Handle<GameDM> saveStore_;
    Handle<TransScenes> switcher_;
    Handle<AudioEnginePX> audio_;
    Handle<QBRandom> random_;
    bool standup_ = false;
    // Twice, some work races a minimum time on screen. Whichever ends first sets the flag.
    bool splashWait_ = false;
    bool textureWait_ = false;
    std::chrono::steady_clock::time_point procStart_;
};

}  // namespace game
