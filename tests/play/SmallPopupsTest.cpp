// The language, review, news and privacy popups. No button of the game opens them, so the tests do.
#include "game/shell/launch/TitleLayer.h"
#include "game/shell/popups/ReviewPopup.h"
#include "game/shell/popups/UpdateInfoPopup.h"
#include "game/toolkit/Screens.h"
#include "play/Journey.h"

namespace play {
namespace {

using game::KEY_TEXT;
using testing::ElementsAre;
using testing::IsEmpty;

// Opens each popup straight on the title layer and checks what it shows, saves and reports. The
// fixture launches the game and waits until the title layer shows text, so title() has a layer to
// find. Review answers collect in answers_ across repeated requests within one test.
class SmallPopups : public Journey {
protected:
    SmallPopups() {
        launch();
        waitUntil(anyText().in(ofClass("TitleLayer")));
    }

    game::TitleLayer& title() { return find<game::TitleLayer>(); }
    void askForReview() {
        // The listener appends instead of overwriting, so a popup that answered twice would leave
        // an extra entry.
        game::openPopup(title(), game::ReviewPopup::create(), {.z = 50})
            .addCloseReviewPopEventListener([this](bool willReview) { answers_.push_back(willReview); });
        wait(0.5s);
    }

    std::vector<bool> answers_;
};

TEST_F(SmallPopups, TheFirstLanguageTappedIsKeptAndChangesTheTitle) {
    title().showLangPop();
    wait(0.5s);
    EXPECT_THAT(texts(ofClass("LangPopup")), ElementsAre("日本語", "English", "简体字", "繁體字", "한국어"));

    // Both taps come before the popup has gone. Korean is fifth in the list and is saved as 4,
    // counting from 0, so a later tap that counted would change the number.
    tap(withText("한국어"));
    tap(withText("日本語"));
    waitUntilGone(ofClass("LangPopup"));
    EXPECT_EQ(saved("Language"), 4);
    EXPECT_TRUE(sees(withPicture("title-and_kr.png")));
}

TEST_F(SmallPopups, ClosingTheLanguagesChangesNothing) {
    title().showLangPop();
    closePopup(ofClass("LangPopup"));
    EXPECT_TRUE(sees(withPicture("title-and_en.png")));
}

TEST_F(SmallPopups, OnlyTheFirstAnswerToTheReviewRequestCounts) {
    const Look review = withText(game::text(KEY_TEXT::ReviewAccept));
    const Look notNow = withText(game::text(KEY_TEXT::ReviewNotNow));

    askForReview();
    EXPECT_TRUE(sees(withText(game::text(KEY_TEXT::ReviewRequest))));
    tap(notNow);
    tap(review);
    waitUntilGone(ofClass("ReviewPopup"));
    EXPECT_EQ(saved("AppReview"), 0);

    askForReview();
    tap(review);
    tap(review);
    waitUntilGone(ofClass("ReviewPopup"));
    EXPECT_EQ(saved("AppReview"), 1);
    // Four taps on two popups leave two answers, one for each popup's first tap.
    EXPECT_THAT(answers_, ElementsAre(false, true));
    EXPECT_THAT(effects().urls, IsEmpty());
}

TEST_F(SmallPopups, TheThankYouGemHasNoCap) {
    // Starting at the cap makes the extra gem visible: a clamped total would stay at MAX_ITEM_GEM.
    game::gdm().setItemGem(game::MAX_ITEM_GEM);
    game::ReviewPopup::addBonusStageItem();
    EXPECT_EQ(saved("ItemGem"), game::MAX_ITEM_GEM + 1);
}

TEST_F(SmallPopups, TheNewsFollowANewLanguageAndItsBannersOpenNothing) {
    // Read before the language changes, because text() follows the current language.
    const std::string english = game::text(KEY_TEXT::UpdateInfoUpper);
    game::chooseLanguage(game::LOCALIZE_LANG::Japanese);
    int closeCode = -1;
    game::openPopup(title(), game::UpdateInfoPopup::create(), {.z = 50}, [&](int code) { closeCode = code; });
    wait(0.5s);
    EXPECT_THAT(texts(ofClass("UpdateInfoPopup")),
                ElementsAre(testing::Ne(english), testing::Not(IsEmpty())));

    // Drops the sounds heard so far, so the three counted below come from the banners alone.
    forgetEffects();
    for (const char* banner : {"banner01.png", "banner02.png", "banner03.png"}) tap(withPicture(banner));
    EXPECT_THAT(sounds(), testing::Contains(game::SE_BUTTON01).Times(3));
    EXPECT_THAT(effects().urls, IsEmpty());

    closePopup(ofClass("UpdateInfoPopup"));
    EXPECT_EQ(closeCode, 2);
}

TEST_F(SmallPopups, ThePrivacyPolicyClosesItselfWhereItsPageCannotLoad) {
    title().showPrivacyPolicyPopup();
    EXPECT_TRUE(sees(ofClass("PrivacyPolicyPopup")));
    waitUntilGone(ofClass("PrivacyPolicyPopup"), 1s);
    // The log ties the closing to the failed load.
    EXPECT_TRUE(logged("WebViewLayer::webviewDidFailLoading"));
    EXPECT_TRUE(logged(game::URL_PRIVACY_POLICY));
}

}  // namespace
}  // namespace play
