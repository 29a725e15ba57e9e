/*
 * Checks how the game starts, from the first picture to the title and the main screen. All but one
 * of the tests launch the whole program through the journey fixture, let time pass with waits, and
 * judge by what the scene then shows. Waits add up from the launch, so changing one shifts every
 * later check in that test. The canvas fit is the exception: it is called directly and needs no
 * running game.
 */
#include <filesystem>

#include "game/platform/publisher/Vynmanager.h"
#include "play/Journey.h"

namespace play {
namespace {

using Launching = Journey;
namespace fs = std::filesystem;

const Look kPrompt = withText("Touch to Start");

TEST_F(Launching, TheSplashLoadingAndTitleKeepTheirTimesAndFillEveryShapeOfScreen) {
    // The canvas follows from the aspect. 1080x1920 is 0.5625, which at height 1336 gives width
    // 751.5. 1080x2340 is narrower, so the width stays 750 and the height becomes 1625. 1080x2400
    // would need 1666.7 but stops at 1632.
    const std::pair<engine::Size, engine::Size> screensAndCanvases[] = {
        {{1080, 1920}, {751.5f, 1336}}, {{480, 800}, {801.6f, 1336}}, {{1080, 2160}, {750, 1500}},
        {{1080, 2340}, {750, 1625}},    {{1080, 2400}, {750, 1632}},  {{1200, 1920}, {1002, 1603.2f}},
        {{640, 960}, {1002, 1503}},     {{1536, 2048}, {1002, 1336}}, {{1024, 1280}, {1002, 1336}},
    };
    for (const auto& [screen, canvas] : screensAndCanvases) {
        SCOPED_TRACE(engine::formatted("%.0fx%.0f", screen.width, screen.height));
        const auto expectCovered = [&, canvas = canvas](const std::string& picture) {
            EXPECT_EQ(pictureOf(withPicture("*")), picture);
            // A picture may reach past the canvas, so only the overlap is measured; a bare strip
            // at an edge would make it smaller than the canvas.
            const engine::Rect shown =
                find(withPicture(picture)).boxOnCanvas().overlap(engine::Rect::of(canvas));
            EXPECT_NEAR(shown.width, canvas.width, 0.01);
            EXPECT_NEAR(shown.height, canvas.height, 0.01);
        };
        launch({.size = screen});
        EXPECT_NEAR(scene().size().width, canvas.width, 0.01);
        EXPECT_NEAR(scene().size().height, canvas.height, 0.01);
        // The samples fall at 0.95, 1.05, 3.95 and 4.05 seconds, which pins the two changes of
        // picture to within 0.1 seconds.
        wait(0.95s);
        expectCovered("splash-tall.png");
        wait(0.1s);
        expectCovered("loading00.png");
        wait(2.9s);
        expectCovered("loading00.png");
        wait(0.1s);
        expectCovered("title-and_en.png");
    }
}

TEST(CanvasFit, AnAspectThatIsNoNumberKeepsThePresetAndZeroGivesTheNarrowest) {
    engine::Size canvas{1, 2};
    game::Vynmanager::SHOW_ALL(750, 1002, 1336, 1632, NAN, canvas.width, canvas.height);
    EXPECT_EQ(canvas, (engine::Size{1, 2}));
    game::Vynmanager::SHOW_ALL(750, 1002, 1336, 1632, 0, canvas.width, canvas.height);
    EXPECT_EQ(canvas, (engine::Size{750, 1632}));
}

TEST_F(Launching, TheTitleTakesOneTapAndNoneInItsFirstSecond) {
    launch();
    waitUntil(ofClass("TitleLayer"));
    tap(Vec2{300, 300});
    wait(0.9s);
    EXPECT_FALSE(sees(kPrompt));
    waitUntil(kPrompt, 0.2s);
    tap(Vec2{300, 300});
    tap(Vec2{300, 300});
    wait(2s);
    EXPECT_TRUE(sees(ofClass("MainLayer")));
    EXPECT_EQ(driver().engine().scenes().depth(), 2);
}

TEST_F(Launching, TheTitleSpeaksTheStoredLanguageAndChineseWhenNoneWasChosen) {
    // The order matters: the first and last cases launch alike but expect different suffixes,
    // because the last inherits the language stored by the case before it.
    const std::pair<std::string, std::string> cases[] = {
        {"", "_zhs"}, {"ja", "_jp"}, {"zh-Hant", "_zht"}, {"ko", "_kr"}, {"", "_kr"}};
    for (const auto& [language, suffix] : cases) {
        launch({.language = language});
        waitUntil(withPicture("title-and" + suffix + ".png"));
    }
}

TEST_F(Launching, TheBackgroundDuringTheFirstFrameTouchesNoSave) {
    launch();
    background();
    wait(10s);
    EXPECT_FALSE(saveFolder().has("KV_data_sub"));
    foreground();
    waitUntil(kPrompt);
}

TEST_F(Launching, AnAtlasThatCannotBeLoadedIsNamedAndEndsTheProgram) {
    for (const std::string damaged : {"tex_ui_bonus.pvr.ccz", "tex_ui_promo.plist"}) {
        // A new folder for each round, so that only one file is damaged at a time.
        const support::TempFolder assets;
        for (const auto& file : fs::directory_iterator(VELLOQUIN_ASSETS)) {
            const std::string name = file.path().filename();
            if (name != damaged) fs::copy(file, assets.path(name), fs::copy_options::recursive);
        }
        assets.write(damaged, "not an atlas");
        assetsFolder_ = assets.path();
        launch();
        wait(2s);
        EXPECT_THAT(boxes(), testing::ElementsAre(testing::HasSubstr(damaged)));
        EXPECT_TRUE(hasEnded());
        EXPECT_NE(driver().engine().exitCode(), 0);
    }
}

}  // namespace
}  // namespace play
