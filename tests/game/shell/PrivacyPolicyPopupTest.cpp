// The privacy policy on a host that does have a web view, which ours do not.
#include "game/shell/popups/PrivacyPolicyPopup.h"

#include "game/toolkit/ToolkitTest.h"

namespace game {
namespace {

// A host that opens a web page and keeps its address, its place and the popup's listener, so that
// the test can play the browser.
struct HostWithWebView : HostWithAssets {
    struct Page : WebPage {
        explicit Page(HostWithWebView& host) : host(host) {}
        // Clearing the box when the page is destroyed lets a test see that the page is really
        // gone.
        ~Page() override { host.pageBox = {}; }
        void load(const std::string& url, bool) override { host.pageUrl = url; }
        void place(const Rect& pixels) override { host.pageBox = pixels; }

        HostWithWebView& host;
    };

    std::unique_ptr<WebPage> openWebPage(const WebPage::Listener& listener) override {
        pageListener = listener;
        return std::make_unique<Page>(*this);
    }

    WebPage::Listener pageListener;
    std::string pageUrl;
    Rect pageBox;
};

using PrivacyPolicy = ToolkitTestOn<HostWithWebView>;

TEST_F(PrivacyPolicy, ThePageStaysUntilTheCrossIsTapped) {
    loadAtlases({"tex_ui_other"});
    // Starts at a value other than the expected 0, so a popup that does not close cannot pass.
    int closeCode = -1;
    const Node& picture =
        *openPopup(scene, PrivacyPolicyPopup::create(), {}, [&](int code) { closeCode = code; }).getPopup();
    EXPECT_EQ(host.pageUrl, URL_PRIVACY_POLICY);
    EXPECT_TRUE(host.pageListener.mayLoad(host.pageUrl));
    // Plays the browser's report that the page has loaded, before the wait in which the popup
    // takes its full size.
    host.pageListener.loaded(host.pageUrl);
    wait(1);
    EXPECT_NEAR(host.pageBox.width, 666, 1);
    EXPECT_NEAR(host.pageBox.height, 1170, 1);

    tap(*picture.child<Button>(0));
    wait(0.5f);
    EXPECT_EQ(closeCode, 0);
    // The width is back at 0 because closing the popup destroyed its page.
    EXPECT_EQ(host.pageBox.width, 0);
}

}  // namespace
}  // namespace game
