// The guide's two offers of gems, for a video or for a post, with the seconds that are left to answer.
#pragma once

#include <array>

#include "game/data/TableKeys.h"
#include "game/toolkit/QBBasePopup.h"
#include "game/toolkit/Taps.h"

namespace game {

class InfoOfferPop : public QBBasePopup {
public:
    using AnswerListener = std::function<void(bool accepted)>;

    // Hears one answer, as the popup begins to close with code 0.
    void addAnswerListener(AnswerListener listener) { answerListener_ = std::move(listener); }
    void showSecondsLeft(int seconds);

protected:
    explicit InfoOfferPop(KEY_TEXT offer);
    void answer(bool accepted);

private:
    void addCounter();

    std::array<Sprite*, 2> digits_{};
    AnswerListener answerListener_;
    TapGuard guard_;
};

class InfoMoviePop : public InfoOfferPop {
public:
    static Handle<InfoMoviePop> create() { return make<InfoMoviePop>(); }
    InfoMoviePop();
};

class InfoSnsPop : public InfoOfferPop {
public:
    static Handle<InfoSnsPop> create() { return make<InfoSnsPop>(); }
    InfoSnsPop();
};

}  // namespace game
