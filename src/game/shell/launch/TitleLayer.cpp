/*
 * Builds the title in its constructor and then waits for a touch. The picture follows the stored
 * language, and is swapped in place when the language changes. Touches count only once the prompt
 * has appeared; one on the guide opens the update popup, and one elsewhere goes to the main
 * screen.
 */
#include "game/shell/launch/TitleLayer.h"

#include "game/shell/TransScenes.h"
#include "game/shell/popups/LangPopup.h"
#include "game/shell/popups/PrivacyPolicyPopup.h"
#include "game/shell/popups/UpdateInfoPopup.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr Slot kPicture{.z = 5, .tag = 0};
constexpr Slot kPrompt{.z = 10, .tag = 2};
constexpr Slot kChara{.z = 20, .tag = 8};
constexpr Slot kUpdateInfoPopup{.z = 50};
constexpr Slot kLangPopup{.z = 50, .tag = 6};
constexpr Slot kPrivacyPopup{.z = 50, .tag = 7};

constexpr float kPromptDelaySeconds = 1.0f;
constexpr float kBlinkSeconds = 1.5f;
constexpr int kMusicStage = 1;

struct TitlePicture {
    LOCALIZE_LANG language;
    bool enabled;
    const char* suffix;
};

// English has no row, because pictureFor falls back to it.
constexpr std::array<TitlePicture, 5> kTitlePictures{{
    {LOCALIZE_LANG::Japanese, true, "_jp.png"},
    {LOCALIZE_LANG::Korean, LANG_KR_ENABLED, "_kr.png"},
    {LOCALIZE_LANG::SimplifiedChinese, LANG_ZH_HANS_ENABLED, "_zhs.png"},
    {LOCALIZE_LANG::TraditionalChinese, LANG_ZH_HANT_ENABLED, "_zht.png"},
    {LOCALIZE_LANG::Thai, LANG_TH_ENABLED, "_th.png"},
}};

}  // namespace

TitleChara::TitleChara() {
    if (TITLE_CHARA_VISIBLE) initChara();
    if (TITLE_FUKIDASHI_VISIBLE) initFukidashi();
}

void TitleChara::initChara() {
    constexpr int kFrames = 3;
    const int index = setChara(
        *this, "info_chara_A_01_", kFrames,
        {.position = fromCentre(TITLE_CHARA_X, TITLE_CHARA_Y), .slot = {.z = 10}, .secondsEach = 0.4f});
    // setChara returns the index by which the flip and the animation find this character.
    flipChara(TITLE_CHARA_FLIP, index);
    startAnime(index);
}

TitleLayer::TitleLayer() {
    setTouchEnabled(true);
    setTitleImage(getLocaLizedLanguageWithDB());
    setMenu();
    showVersionText();
    showTitleChara();
    playBGM();
    runAfter(kPromptDelaySeconds, [this] { showStart(); });
}

// Korean gives "title-and_kr.png" if LANG_KR_ENABLED is set. A language that is disabled or not in
// the table gives "title-and_en.png".
std::string TitleLayer::pictureFor(LOCALIZE_LANG language) {
    const auto* own = std::ranges::find(kTitlePictures, language, &TitlePicture::language);
    return std::string("title-and") + (own != kTitlePictures.end() && own->enabled ? own->suffix : "_en.png");
}

void TitleLayer::setTitleImage(LOCALIZE_LANG language) {
    // The constructor's call finds no picture and adds one; a later call reuses that sprite, so
    // its slot and position stay.
    Sprite* picture = child<Sprite>(kPicture.tag);
    if (picture) {
        QBUtil::replaceSprite(*picture, pictureFor(language));
    } else {
        picture =
            &add(QBUI::createSprite(pictureFor(language), canvasSize().at(anchor::kBottom), anchor::kBottom),
                 kPicture);
    }
    // Fits the height, whatever that does to the width: a picture 1000 high on a canvas of 1500 is
    // scaled by 1.5. It is worked out again after a swap, and skipped for a picture without
    // height.
    if (picture->size().height > 0) picture->setScale(canvasSize().height / picture->size().height);
}

void TitleLayer::showTitleChara() {
    if (!UPDATE_INFO_ENABLED) return;
    add(TitleChara::create(), kChara).addTapFukidashiEventListener([this] { tapFukidashiCallback(); });
}

void TitleLayer::playBGM() {
    if (UPDATE_INFO_ENABLED) playStageMusic(KEY_STAGE_PARAM::MainMusic, kMusicStage);
}

void TitleLayer::showStart() {
    // Set together with the prompt, so touches in the first second are refused by touchBegan.
    acceptsStart_ = true;
    showStartText();
}

void TitleLayer::showStartText() {
    auto prompt =
        QBUI::createLabelTTFOutline(TXT_TITLE_START, fromCentre(0, H_TITLE_START),
                                    {.size = 50, .colour = COLOR_TITLE_START, .font = "GenEiLateGoT-M.ttf"},
                                    COLOR_TITLE_START_OUTLINE, SIZE_OUTLINE_TITLE_START);
    // One blink takes 3 seconds, half of it fading in and half fading out.
    if (prompt) add(prompt, kPrompt).run(forever(sequence(fadeIn(kBlinkSeconds), fadeOut(kBlinkSeconds))));
}

bool TitleLayer::touchBegan(Vec2 point) {
    if (!acceptsStart_) return false;
    ParticleController::tapIcon(*this, point);
    // The guide is looked up at each touch because showTitleChara may not have added it. This
    // branch leaves acceptsStart_ set, so the title can still be started after the popup.
    if (const auto* chara = child<TitleChara>(kChara.tag); chara && chara->isCharaTap(point)) {
        gam().seButton();
        showUpdateInfoPop();
    } else {
        // Cleared first, so that a second touch during the change of scene can't start the main
        // screen again.
        acceptsStart_ = false;
        // Under the same flag as playBGM, which started the music.
        if (UPDATE_INFO_ENABLED) gam().stopBgm();
        transSene();
    }
    return true;
}

void TitleLayer::transSene() {
    gts().initMainScene();
}

void TitleLayer::showUpdateInfoPop() {
    openPopup(*this, UpdateInfoPopup::create(), kUpdateInfoPopup);
}

void TitleLayer::showLangPop() {
    // The callback ignores the popup's result and reads the stored language again, so it also
    // works when nothing was chosen.
    openPopup(*this, LangPopup::create(), kLangPopup, [this](int) { closeLangPopup(); });
}

void TitleLayer::closeLangPopup() {
    setTitleImage(getLocaLizedLanguageWithDB());
}

void TitleLayer::showPrivacyPolicyPopup() {
    openPopup(*this, PrivacyPolicyPopup::create(), kPrivacyPopup);
}

}  // namespace game
