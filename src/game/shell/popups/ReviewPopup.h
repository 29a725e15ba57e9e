// The guide asks the player for a review. Only the first answer counts, and either closes with code 0.
#pragma once

#include "game/data/TableKeys.h"
#include "game/toolkit/QBBasePopup.h"
#include "game/toolkit/Taps.h"

namespace game {

class ReviewPopup : public QBBasePopup {
public:
    using AnswerListener = std::function<void(bool willReview)>;

    static Handle<ReviewPopup> create() { return make<ReviewPopup>(); }
    ReviewPopup();

    // Hears the answer before the popup begins to close.
    void addCloseReviewPopEventListener(AnswerListener listener) { answerListener_ = std::move(listener); }

    static void setDBNeverShow();
    // Picks the page on which to review. Nothing opens it.
    static std::string_view sendStore() { return URL_ANDROID_STORE; }
    // One gem, as a thank-you.
    static void addBonusStageItem();

private:
    void addAnswerButton(KEY_TEXT caption, float y, Slot slot, bool willReview);
    void answer(bool willReview);

    AnswerListener answerListener_;
    TapGuard firstAnswer_;
};

}  // namespace game
