// The shop's reward-video row: a pulsing button, or the time until the next video. The wait outlasts the
// popup and the run.
#pragma once

#include "game/toolkit/QBTimeRecovery.h"
#include "game/toolkit/Taps.h"

namespace game {

class ShopMovieAdButton : public Layer {
public:
    // What the row asks of the popup around it.
    enum class Control { EnableMenu = 0, DisableMenu = 1, UpdateCount = 2 };
    using ControlListener = std::function<void(Control)>;

    static Handle<ShopMovieAdButton> create() { return make<ShopMovieAdButton>(); }
    ShopMovieAdButton();

    void addControllEventListener(ControlListener listener) { controlListener_ = std::move(listener); }
    void setMovieButtonEnabled(bool available);
    void setMenuEnabled(bool on) { button_.setEnabled(on); }
    // Never cuts the wait short.
    void setMenuEnabledFromWithOut(bool on);

    void setTxtMovie();
    void setTxtTime(int seconds);
    void startTimer();
    void stopTimer();
    void checkShowMovie() { control(Control::DisableMenu); }
    void movieComplete(bool watched);
    static void showGetPopup();

private:
    void initTimer();
    void timerCountCallback(int remaining);
    void timerEventCallback(int intervals);
    void grantReward();
    void startButtonAction();
    void stopButtonAction();
    void control(Control request) const;

    Button& button_;
    Label& text_;
    TapGuard guard_;
    bool available_ = false;
    QBTimeRecovery timer_;
    ControlListener controlListener_;
};

}  // namespace game
