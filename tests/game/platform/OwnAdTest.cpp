/*
 * Checks the popup with the game's own ad and the attention mark on a host whose web view is
 * played by the test. The popup opens a page through the host, which keeps the listener, and the
 * test then calls loaded or mayLoad on it as a browser would. What comes out is seen in the host's
 * records and in the codes from the popup's close listener.
 */
#include <gmock/gmock.h>

#include "game/data/GameDM.h"
#include "game/platform/ads/OutAttention.h"
#include "game/platform/ads/OwnAdPop.h"
#include "game/shell/launch/InitScene.h"
#include "game/toolkit/AudioEnginePX.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// A host with the game's pictures and a web view, whose pages the test plays.
struct BrowsingHost : support::FakeHost {
    struct Page : WebPage {
        // The page writes into the host's records through this reference, so it must not outlive
        // the host.
        explicit Page(BrowsingHost& host) : host(host) {}
        void load(const std::string& url, bool) override { host.loads.push_back(url); }
        void place(const Rect& pixels) override { host.pagePixels = pixels; }

        BrowsingHost& host;
    };

    BrowsingHost() { assetsPath = VELLOQUIN_ASSETS; }
    std::unique_ptr<WebPage> openWebPage(const WebPage::Listener& listener) override {
        page = listener;
        // A null page stands for a device without a web view. The listener is kept in either case.
        return hasWebView ? std::make_unique<Page>(*this) : nullptr;
    }

    bool hasWebView = true;
    WebPage::Listener page;
    std::vector<std::string> loads;
    Rect pagePixels;
};

class OwnAd : public support::EngineTestOn<BrowsingHost> {
protected:
    OwnAd() {
        // This assignment replaces all the services, so the audio engine has to be entered after
        // it.
        services() = {.saveStore = saves_.get()};
        audio_ = AudioEnginePX::create();
        services().audio = audio_.get();
        QBTexp::unk();
        textures().addFrames("tex_ui_main.plist");
        textures().addFrames("tex_ui_other.plist");
    }
    ~OwnAd() override {
        EXPECT_THAT(host.missing, testing::IsEmpty());
        // The body of the destructor runs before the handles are released, so the services no
        // longer point to the save store and audio engine when these go.
        services() = {};
    }

    OwnAdPop& addPopup() {
        OwnAdPop& popup = scene.add(make<OwnAdPop>());
        popup.addCloseEventListener([this](int code) { codes.push_back(code); });
        return popup;
    }

    std::vector<int> codes;

private:
    Handle<GameDM> saves_ = GameDM::create();
    Handle<AudioEnginePX> audio_;
};

TEST_F(OwnAd, DropsInOnceItsPageHasLoadedAndClosesAtATap) {
    const Sprite& picture = *addPopup().getPopup();
    wait(2);
    EXPECT_THAT(host.loads, ElementsAre(URL_ANDROID_OWN_AD));
    // Two seconds pass without an answer from the page, and the popup neither shows its picture
    // nor places the page. It waits for loaded, not for a time.
    EXPECT_FALSE(picture.isShown());
    EXPECT_TRUE(host.pagePixels.empty());

    host.page.loaded(URL_ANDROID_OWN_AD);
    wait(2);
    EXPECT_EQ(host.pagePixels, (Rect{75, 458, 600, 500}));

    tap(*picture.child(0));
    wait(1);
    EXPECT_THAT(codes, ElementsAre(1));
    EXPECT_EQ(host.sounds.at(0).file, SE_BUTTON01);
}

TEST_F(OwnAd, OnlyTheStoresOwnPagesLeaveTheView) {
    addPopup();
    // Refusing the address keeps it out of the view, and the host is asked to open it outside
    // instead. The next address merely carries the store's host in its query, so it stays inside
    // and adds nothing to the host's list.
    EXPECT_FALSE(host.page.mayLoad(URL_ANDROID_STORE));
    EXPECT_TRUE(host.page.mayLoad(formatted("https://evil.test/?%s", APP_STORE_HOST)));
    EXPECT_THAT(host.urls, ElementsAre(URL_ANDROID_STORE));
}

TEST_F(OwnAd, ClosesByItselfWhenItsPageCannotLoad) {
    // This must be set before the popup is added, as it decides what openWebPage returns. The
    // popup then closes with the same code as after a tap.
    host.hasWebView = false;
    addPopup();
    wait(1);
    EXPECT_THAT(codes, ElementsAre(1));
}

TEST_F(OwnAd, TheAttentionMarkBobsUntilHiddenAndTakesNoTouch) {
    int touchesBehind = 0;
    // Listens behind the mark, so the count shows whether a touch on the mark is passed through.
    scene.listenToTouches({.ended = [&](Vec2) { ++touchesBehind; }});
    OutAttention& attention = scene.add(OutAttention::create());
    const Node& mark = *attention.child(10);

    attention.show();
    // The mark rises by 15 in half a second and sinks back in the next half. Samples a quarter of
    // a second apart therefore give 7.5, 15, 7.5 and 0 before it starts again.
    for (const float height : {7.5f, 15.0f, 7.5f, 0.0f, 7.5f}) {
        wait(0.25f);
        EXPECT_NEAR(mark.position().y, 217 + height, 0.01f);
    }
    tap(mark);
    EXPECT_EQ(touchesBehind, 1);

    // The mark is 7.5 above its place at this moment, so hiding has to put it back as well as stop
    // it.
    attention.hide();
    wait(0.25f);
    EXPECT_FALSE(mark.isVisible());
    EXPECT_EQ(mark.position(), (Vec2{608, 217}));
}

}  // namespace
}  // namespace game
