// The one play screen. It owns everything on it, switches play on and off, routes touches, and leads from the
// gauge's marks through stories and evolutions to an ending.
//
// Its code is split by subject: MainLayer.cpp (building, the play switch, touches), MainLayerPopups.cpp,
// MainLayerProgression.cpp and MainLayerSideFlows.cpp (special food, drinks, bonus time).
#pragma once

#include "game/main/gauges/GaugeRules.h"
#include "game/main/items/ItemPop.h"
#include "game/main/popups/GetPop.h"
#include "game/narrative/story/StoryController.h"
#include "game/toolkit/QBBaseLayer.h"

namespace game {

class AdCharaController;
class BackLayer;
class CharaMini;
class EmoCounter;
class EsaController;
class ExpCounter;
class ExpLRecoverController;
class HeartController;
class InfoCharaController;
class MenuLayer;
class UpperMenu;

class MainLayer : public QBBaseLayer {
public:
    enum class FromType { FROM_TITLE = 0, FROM_OTHER = 1, FROM_ENDING = 2 };

    static Handle<MainLayer> create() { return make<MainLayer>(); }
    MainLayer();
    void init(FromType from);

    // Both may be called twice. Play does not start in the middle of an interlude; that one's end starts it.
    void startGame();
    void stopGame();
    bool isPlaying() const { return playing_; }

    // Asks for a review. No moment of the game does so at present.
    void showReviewPopup();

private:
    // What has taken the screen over, and alone may give it back. Popups are no interludes: a reward notice
    // can arrive, and be closed, at any moment.
    enum class Interlude {
        None,
        SpecialFood,  // Until the gauge has counted it.
        Story,        // The events that a mark brings.
        StageChange,  // The opening, an evolution or the fork, up to the end of the stage's first event.
        Talk,
        Bonus,
    };

    // Close codes. A popup that hands over to another popup or screen closes with less.
    static constexpr int kResume = 1;
    static constexpr int kResumeAfterInterstitial = 2;

    static constexpr int kOpeningPlayed = 1;  // For GameDM::isInitPlay.
    // A schedule. Whoever stops play before it is due takes over the duty to start it again.
    static constexpr std::string_view kDelayedStart = "startGame";

    // --- What the screen hears

    void initCustomEvent();
    void startGameEvent() { startGame(); }
    void stopGameEvent() { stopGame(); }
    void playBGMEvent() { playBGM(); }
    void startBonusEvent() { startReadyBonus(); }
    void showInterstitialClosePopEvent() { showInterstitialClosePop(); }
    void menuEventTalk() { showTalk(stage_); }

    void initPopupEvents();
    void menuEventHelp() { showHelpPopup(false); }
    void menuEventSetting() { showSettingPopup(); }
    void menuEventSc() { showScPopup(); }
    void menuEventShop();
    void menuEventData();
    static void menuEventDebug() { transDebugScene(); }
    void showHelpPopupNormal() { showHelpPopup(false); }
    void showItemPopupEvent();
    void showGetPopupEvent(const Value& notice);

    // --- Building and the play switch

    void initStageParam();
    void initChildren();
    void checkStart();
    void setBGM();
    void playBGM();

    void beginInterlude(Interlude interlude);
    void endInterlude() { interlude_ = Interlude::None; }
    bool inInterlude() const { return interlude_ != Interlude::None; }
    bool startWhatWaited();

    bool touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void tapHeart(Vec2 point);

    void showChara();
    void hideChara();
    void startCharaAction();
    void stopCharaAction();
    void startEsaAction();
    void stopEsaAction();
    void updateEsaStage();
    void saveEsaDB();
    void fallEsaBonus();
    void resetExpCounter();
    bool checkExpRecover();
    void setMenuEnabled(bool on);
    void setMenuVisible(bool visible);
    void setCounterVisible(bool visible);
    void setInfoCharaEnabled(bool on);
    void setAdCharaEnabled(bool on);
    void replaceBackLayer();

    // Where a build with advertisements would show and hide them.
    void setAdBannerVisible(bool) {}
    void showAdAll() {}
    void hideAdAll() {}
    void showOwnAdPopup() {}
    void showInterstitialClosePop() {}
    void showInterstitialCloseStory() {}
    void showInterstitialEvolution() {}
    void randomShowOwnAdPopup() { startGame(); }

    // --- Popups

    template <class Popup>
    void showOnce(Slot slot);
    bool showAgain(Slot slot);
    void closePopupGeneral(int result);
    void showHelpPopup(bool tutorial);
    void closeHelpCallback() { startGame(); }
    void closeReviewPopup() { startGame(); }
    void showSettingPopup();
    void showDatabookPopup();
    void showScPopup();
    void showShopPopup();
    void showItemPopup();
    void showEmoAttentionPopup();
    void showGetPopup(GetPop::ItemType item, GetPop::SceneType scene, bool resume);
    void showStoryUnlockPopup();
    void closeStoryUnlockPopup();
    void showEvolusionPopup();
    static void transDebugScene();

    // --- Progression

    void callbackExpUp(int result);
    void startExpUpEvent(GaugeMark mark);
    bool checkStoryEvent();
    void showStory(StoryController::Type type, int stage, int event);
    void showStoryOP();
    void showStoryStage(int stage, int event);
    void callbackCloseStory(StoryController::Type closed);
    void closeFirstStoryEver();
    void closeStageStory();
    void resumeAfterStory();
    static void setDBUnlockStage(int stage, int index);
    void keepMissedBranchStory();
    void checkReviewPopShow();
    void checkStoryUnlock();

    void showTalk(int stage);
    void callbackCloseTalk();

    void checkEvolusion();
    void startEvolution(int stage);
    void updateEvolutionDB(int stage);
    void evolutionParticle();
    void fadeInEffect();
    void replaceChara();
    void replaceStage();
    void callbackEvolusionPopupClose() { showStoryStage(stage_, 1); }
    void checkShowEmoCounterAtt() const;

    void showFork();
    void callbackFork(int stage);
    static void setDBUnlockFork();
    void checkShowEnding() const;
    static void startEnding(int ending);

    // --- Side flows

    void menuEventExpLarge();
    void showStoryImage();
    void checkExpSpUp();
    void closeItemPopup(ItemPop::CALLBACK_TYPE result);
    void startHeartEmotionEvent(int kind, int amount);

    void startReadyBonus();
    void endBonusContDownCallback(bool readyCountOver);
    void startBonus() { setDeviceShake(); }
    void endBonus();
    void setDeviceShake();
    void removeDeviceShake();
    void dsCountCallback(int shakes);
    void showShakeDebug();
    void showShakeDebugCount(int shakes);
    void hideShakeDebug();

    int stage_ = 1;
    GaugeMark gaugeMark_ = GaugeMark::None;  // The last one handled in this stage; it is not saved.
    FromType from_ = FromType::FROM_OTHER;
    std::string music_;
    std::vector<Picture> readyPictures_;
    bool playing_ = false;
    Interlude interlude_ = Interlude::None;
    // What came during an interlude, and gets its turn before play does.
    GaugeMark waitingMark_ = GaugeMark::None;
    bool bonusWaits_ = false;

    BackLayer* backPicture_ = nullptr;
    BackLayer* frontPicture_ = nullptr;
    EmoCounter* emotionGauge_ = nullptr;
    ExpCounter* experienceGauge_ = nullptr;
    CharaMini* character_ = nullptr;
    UpperMenu* topBar_ = nullptr;
    MenuLayer* bottomBar_ = nullptr;
    EsaController* food_ = nullptr;
    HeartController* hearts_ = nullptr;
    StoryImage* specialFoodPicture_ = nullptr;
    ExpLRecoverController* specialFoodRefill_ = nullptr;
    InfoCharaController* guide_ = nullptr;
    AdCharaController* adCharacter_ = nullptr;
};

}  // namespace game
