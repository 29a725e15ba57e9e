/*
 * Covers small parts of the toolkit that share one fixture: button and label builders, fonts by
 * language, the tap guard, walking characters, page dots and shake counting. Tests that show game
 * pictures load their atlases first, and the first test then reads the host's list of missing
 * pictures. Time-bound behaviour is reached by waiting, and sensor readings are handed straight to
 * the engine.
 */
#include "ToolkitTest.h"
#include "game/data/Localisation.h"
#include "game/toolkit/QBBaseChara.h"
#include "game/toolkit/QBBaseLayer.h"
#include "game/toolkit/QBDeviceShake.h"
#include "game/toolkit/QBPageView.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using Toolkit = ToolkitTest;

TEST_F(Toolkit, EveryBuilderThatNoScreenUsesStillFindsItsPictures) {
    loadAtlases({"tex_ui_main", "tex_ui_bonus", "tex_ui_other", "tex_ui_promo"});
    for (const PictureButtonKind& kind :
         {QBUI::createButtonMenuReview, QBUI::createButtonMenuApp, QBUI::createButtonMenuSpecial,
          QBUI::createButtonMenuTwitter, QBUI::createButtonMenuWeibo, QBUI::createButtonTwitterS,
          QBUI::createButtonTalk, QBUI::createButtonLang, QBUI::createButtonTitleFukidashi,
          QBUI::createButtonPrivacypolicy}) {
        kind({});
    }
    QBUI::createButtonEnd({}, "End");
    QBUI::createButtonTransDebug({});
    make<QBBaseLayer>()->setBaseBack();
    for (const NumberLabelKind& kind :
         {QBUI::createLabelAtlasNumber01, QBUI::createLabelAtlasNumber02, QBUI::createLabelAtlasNumber03,
          QBUI::createLabelAtlasNumber04, QBUI::createLabelAtlasNumber05}) {
        // The label's right edge is to lie at x 300. A width above 100 at half size shows that the
        // ten digits have glyphs in the font.
        const Rect box = kind("0123456789", {300, 0}, 0.5f)->boxInParent();
        EXPECT_GT(box.width, 100) << kind.font;
        EXPECT_FLOAT_EQ(box.maxX(), 300) << kind.font;
    }
    // This is the check for all the builders above: a picture that was not found would be named in
    // the list.
    EXPECT_THAT(host.missing, ElementsAre());
}

TEST_F(Toolkit, OnlyChineseLabelsComeFromAFontFileAndOnlyWhenItExists) {
    chooseLanguage(LOCALIZE_LANG::TraditionalChinese);
    EXPECT_EQ(QBUI::createLabelKV("星", {})->style().source, FontSource::Asset);
    // A missing font file falls back to a system font here, but the outlined label below comes
    // back as null, so its callers have to allow for that.
    EXPECT_EQ(QBUI::createLabelKV("星", {}, {.font = "gone.ttf"})->style().source, FontSource::System);
    EXPECT_EQ(QBUI::createLabelTTFOutline("星", {}, {.font = "gone.ttf"}, kBlack, 5), nullptr);
    chooseLanguage(LOCALIZE_LANG::English);
    EXPECT_EQ(QBUI::createLabelKV("star", {})->style().source, FontSource::System);
}

TEST_F(Toolkit, ATimedGuardTurnsASecondTapAwaySilently) {
    loadAtlases({"tex_chara_esa", "tex_ui_other"});
    TapGuard guard(scene, 0.5f);
    int deeds = 0;
    Button& button =
        onTap(scene.add(QBUI::createButtonSmall(canvasCentre(), "OK")), {.guard = &guard}, [&] { ++deeds; });
    tap(button);
    // This tap falls within the guard's half second. It neither acts nor sounds, which is why two
    // sounds are expected for three taps.
    tap(button);
    wait(0.5f);
    tap(button);
    EXPECT_EQ(deeds, 2);
    EXPECT_EQ(host.sounds.size(), 2);
}

TEST_F(Toolkit, ACharacterAnimatesAndStrollsUntilItIsStopped) {
    loadAtlases({"tex_ui_promo"});
    QBBaseChara& chara = scene.add(make<QBBaseChara>());
    chara.setChara(chara, "info_chara_02_1", 1, {});
    // The name is a prefix here: the picture's number, from 1 to 3, and .png are added to it. The
    // number returned stands for this character in the later calls.
    const int walker =
        chara.setChara(chara, "info_chara_01_", 3, {.position = {600, 0}, .secondsEach = 0.5f});
    chara.startRandomMove(walker);
    wait(1.25f);
    // At half a second each, 1.25 seconds is in the third picture's turn, from 1.0 to 1.5.
    EXPECT_EQ(chara.getChara(walker).picture().name, "info_chara_01_3.png");
    chara.stopRandomMove(walker);
    const Vec2 stoppedAt = chara.getCharaPos(walker);
    // Long enough for any further step to show. The character had already moved left of 600, so
    // the stop is tested on one that really walked.
    wait(20);
    EXPECT_LT(stoppedAt.x, 600);
    EXPECT_EQ(chara.getCharaPos(walker), stoppedAt);
    EXPECT_TRUE(chara.isTap(stoppedAt, walker));
}

TEST_F(Toolkit, PageDotsAreCentred) {
    loadAtlases({"tex_ui_other"});
    QBPageView& view = scene.add(QBPageView::create(canvasSize()));
    for (int i = 0; i < 6; ++i) view.addPage();
    view.initPageGuide(0, {"on.png", "off.png", {320, 0}, 40});
    view.updatePageGuide(5);
    // Six dots 40 apart span 200, so around 320 they run from 220 to 420. Their tags follow on
    // from 9888, which makes 9893 the dot of page 5, counted from 0.
    EXPECT_EQ(view.child(9888)->position().x, 220);
    EXPECT_EQ(view.child(9893)->position().x, 420);
    EXPECT_EQ(view.child<Sprite>(9893)->picture().name, "on.png");
}

TEST_F(Toolkit, EverySecondStrongReadingIsAShake) {
    QBDeviceShake& counter = scene.add(QBDeviceShake::create());
    std::vector<int> counts;
    counter.setCollectCount(2);
    counter.addCountEventListener([&](int count) { counts.push_back(count); });
    // Two strong readings make one count, so the two counts expected need four or five strong ones
    // among these six. The listener is given the running total.
    for (const Acceleration reading :
         {Acceleration{2, 0, 0}, {1.5, 1.5, 1.5}, {0, -1.6, 0}, {0, 0, 3}, {0, 0, 0}, {2, 2, 2}}) {
        engine.accelerate(reading);
    }
    EXPECT_THAT(counts, ElementsAre(1, 2));
}

}  // namespace
}  // namespace game
