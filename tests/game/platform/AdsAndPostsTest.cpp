/*
 * Checks the ads, the posts and the native link by the calls they make into Java, which the fake
 * host records and answers with a status the test can choose. The answers of the Java side are
 * played by calling receiveEnd or receivePostEnd, and a wait of one frame lets the resulting event
 * reach the scene. The tests of web addresses need none of this and run without the fixture.
 */
#include <gmock/gmock.h>

#include "game/data/DataTest.h"
#include "game/platform/ads/AdController.h"
#include "game/platform/ads/RewardVideos.h"
#include "game/platform/ads/WebAddress.h"
#include "game/platform/social/NativeLink.h"
#include "game/platform/social/SNSCustom.h"
#include "game/platform/social/SNSModule.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PostType = SNSCustom::PostType;

class JavaSideTest : public DataTest {
protected:
    JavaSideTest() {
        // Tests that expect an answer pass "over" as the name of their event, so its flags gather
        // here in the order of arrival.
        scene.listen("over", [this](const Value& flag) { outcomes.push_back(flag.asBool()); });
    }
    // The log sink is shared by the whole program and may refer to a local list of a test, so it
    // is taken out here along with the state of SNSCustom.
    ~JavaSideTest() override {
        SNSCustom::release();
        setLogSink({});
    }

    // Since last asked, each as "Class.method argument argument".
    std::vector<std::string> calls() {
        std::vector<std::string> lines;
        // The exchange empties the host's record, so a second request returns just what was called
        // in between.
        for (const auto& call : std::exchange(host.javaCalls, {})) {
            // Cuts "org/loomkit/cpp/AppActivity" to "AppActivity". Without a slash rfind gives
            // npos, and adding 1 wraps to 0, which keeps the whole name.
            lines.push_back(call.className.substr(call.className.rfind('/') + 1) + '.' + call.method);
            for (const Value& argument : call.arguments) lines.back() += ' ' + argument.asText();
        }
        return lines;
    }

    std::vector<bool> outcomes;
};

using Ads = JavaSideTest;

TEST_F(Ads, TheDevicesLanguageChoosesTheVideoNetwork) {
    launch();
    // The game's language stays at 0 for both halves of the test. What changes the network is the
    // locale of the device, set further down.
    gdm().setLanguage(0);
    AdController::initAd();
    AdController::showMovie("over");
    EXPECT_THAT(
        calls(),
        ElementsAre(formatted("UnityAdsModule.init %s", UNITYADS_GAME_ID),
                    formatted("AdmobModule.createAdViewBottom %s 1", AD_ADMOB_BANNER_UNIT_ID01),
                    "AdmobModule.hideAdView 0", formatted("AdmobIsModule.initAd %s", AD_ADMOB_IS_UNIT_ID01),
                    "UnityAdsModule.showMovie"));

    host.deviceLocale = {"ja", "JP", "ja-JP"};
    AdController::initAd();
    EXPECT_EQ(calls().front(), formatted("AdstirVideoModule.init %s 1", AD_ADSTIR_MEDIA_ID));
    // The check is still sent to Java, but a call that could not be made counts as no movie being
    // ready. Showing does not depend on that answer.
    host.javaAnswer = {JavaAnswer::Status::NoMethod};
    EXPECT_FALSE(AdController::checkShowMovie());
    AdController::showMovie("over");
    EXPECT_THAT(calls(), ElementsAre("AdstirVideoModule.checkShowMovie", "AdstirVideoModule.showMovie"));

    AdstirVideoModule::receiveEnd(true);
    // The end of a video is not passed on inside the call from Java but with the next frame.
    EXPECT_THAT(outcomes, IsEmpty());
    wait(kFrame);
    EXPECT_THAT(outcomes, ElementsAre(true));
}

// Index 1 makes no call at all, whether shown or hidden. The interstitial reaches Java as 0 though
// 5 was asked for.
TEST_F(Ads, ThereIsOneInterstitialAndOneAdstirBanner) {
    AdController::showInterStitial(5);
    for (const int index : {1, 0}) {
        AdController::showAdstirBanner(index);
        AdController::hideAdstirBanner(index);
    }
    EXPECT_THAT(calls(), ElementsAre("AdmobIsModule.showAd 0", "AdstirBannerModule.showAdViewBottom 0",
                                     "AdstirBannerModule.hideAdViewBottom 0"));
}

TEST(WebAddress, OnlyTheRealHostOfAWebAddressCounts) {
    // Upper case, a port, a user name with password, a path, a query and a fragment do not change
    // which host is named.
    for (const char* url : {"https://store.test", "http://store.test/a?b", "HTTPS://Store.Test:443/",
                            "https://me:pw@store.test#top"}) {
        EXPECT_TRUE(isWebAddressOn(url, "store.test")) << url;
    }
    // The name must be the host itself, not the front or the tail of a longer host, nor part of a
    // path, a query or a user name. Browsers read a backslash in a web address like a slash, so
    // addresses with one before the @ are refused whichever host comes first.
    for (const char* url :
         {"", "store.test", "https://", "https://store.test.evil.test/", "https://mystore.test/",
          "https://evil.test/store.test", "https://evil.test?@store.test", "https://store.test@evil.test/",
          "https://store.test:1@evil.test/", "https://evil.test\\@store.test/",
          "https://store.test\\@evil.test/", "file://store.test/etc",
          "javascript:go('https://store.test')"}) {
        EXPECT_FALSE(isWebAddressOn(url, "store.test")) << url;
    }
}

class Posts : public JavaSideTest {
protected:
    Posts() {
        // Texts are looked up by line, so as many breaks as the key's number put "Look!" on the
        // line of PostGeneral. The text for strokes is the line after it.
        const std::string lines =
            std::string(static_cast<int>(KEY_TEXT::PostGeneral), '\n') + "Look!\n%s pats, 100%n%s\n";
        host.assets.write("db_text_en", lines);
        host.assets.write("db_text_zh-Hans", lines);
        launch();
    }
};

// Language 1 goes to Twitter with ".png" in the picture name and language 2 to Weibo without it.
// The given 3 becomes "03", while a post about strokes uses 99 whatever was given. The count fills
// the first placeholder, so the later "%n%s" stays as text.
TEST_F(Posts, GoToTheLanguagesServiceWithItsKindOfPictureName) {
    gdm().setNadeNadeCount(1'234'567);
    for (const int language : {1, 2}) {
        gdm().setLanguage(language);
        SNSCustom::postTwitter(PostType::General, "", 3);
        SNSCustom::postTwitter(PostType::Strokes, "", 3);
    }
    EXPECT_THAT(calls(), ElementsAre("AppActivity.launchTwitter Look! 03.png",
                                     "AppActivity.launchTwitter 1,234,567 pats, 100%n%s 99.png",
                                     "AppActivity.launchWeibo Look! 03",
                                     "AppActivity.launchWeibo 1,234,567 pats, 100%n%s 99"));
}

TEST_F(Posts, TheirEndReachesOnlyAnEventThatWasNamed) {
    // An end without a post before it, or after a post with an empty event name, must not be sent
    // as an event called "".
    scene.listen("", [] { ADD_FAILURE(); });
    SNSModule::receivePostEnd(true);
    wait(kFrame);
    for (const char* event : {"", "over"}) {
        SNSCustom::postTwitter(PostType::General, event, 1);
        SNSModule::receivePostEnd(false);
        // The name outlasts the first answer, so a second end for the same post is reported too.
        SNSModule::receivePostEnd(true);
        wait(kFrame);
    }
    EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(Posts, OneShadowIsEnough) {
    SNSCustom::showShadow();
    // The second call must not add another shadow, since a single hide has to clear the scene.
    SNSCustom::showShadow();
    EXPECT_EQ(scene.children().size(), 1u);
    SNSCustom::hideShadow();
    EXPECT_THAT(scene.children(), IsEmpty());
}

using Links = JavaSideTest;

TEST_F(Links, SayWhyACallCouldNotBeMade) {
    using enum JavaAnswer::Status;
    std::vector<std::string> log;
    setLogSink([&](std::string_view line) { log.emplace_back(line); });
    // Each status has its own line in the log, and the caller gets "?" in place of a version every
    // time.
    for (const auto status : {NoEnvironment, CannotAttach, NoClass, NoMethod}) {
        host.javaAnswer = {status};
        EXPECT_EQ(LoomkitExt::NativeLink::getVersion(), "?");
    }
    EXPECT_THAT(log, ElementsAre("NativeLink: Failed to get the environment using GetEnv()",
                                 "NativeLink: Failed to get the environment using AttachCurrentThread()",
                                 "NativeLink: Failed to find class of org/loomkit/cpp/AppActivity",
                                 "NativeLink: Failed to find static method id of getViersionName"));
}

}  // namespace
}  // namespace game
