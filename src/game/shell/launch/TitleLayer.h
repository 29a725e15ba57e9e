// The title: its picture and music, and after a second a prompt to touch, which leads to the main screen.
#pragma once

#include "game/data/Localisation.h"
#include "game/toolkit/QBBaseChara.h"
#include "game/toolkit/QBBaseLayer.h"

namespace game {

// A guide on the title who would open the other-games popup. Nothing shows without TITLE_CHARA_VISIBLE.
class TitleChara : public QBBaseChara {
public:
    static Handle<TitleChara> create() { return make<TitleChara>(); }
    TitleChara();

    bool isCharaTap(Vec2 point) const { return TITLE_CHARA_VISIBLE && isTap(point, 0); }
    void addTapFukidashiEventListener(std::function<void()> listener) {
        balloonListener_ = std::move(listener);
    }

private:
    void initChara();
    void initFukidashi() {}

    std::function<void()> balloonListener_;
};

class TitleLayer : public QBBaseLayer {
public:
    static Handle<TitleLayer> create() { return make<TitleLayer>(); }
    TitleLayer();

    static std::string pictureFor(LOCALIZE_LANG language);

    // No button of this build's title leads to these three.
    void showUpdateInfoPop();
    void showLangPop();
    void showPrivacyPolicyPopup();

private:
    bool touchBegan(Vec2 point) override;

    void setTitleImage(LOCALIZE_LANG language);
    void initBackLayer() {}
    void setMenu() {}
    void showVersionText() {}
    void showTitleChara();
    void tapFukidashiCallback() { showUpdateInfoPop(); }
    void playBGM();
    void showStart();
    void showStartText();
    void transSene();
    void closeLangPopup();

    bool acceptsStart_ = false;
};

}  // namespace game
