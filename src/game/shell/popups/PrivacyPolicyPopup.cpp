/*
 * Fills the large popup picture with a web view and starts loading the policy page while the popup
 * is being built. The view reports back through three listeners: the first lets every address
 * load, the second only logs, and the third logs and then closes the popup with the same code as
 * the cross.
 */
#include "game/shell/popups/PrivacyPolicyPopup.h"

#include "engine/widget/WebView.h"

namespace game {
namespace {

constexpr Slot kClose{.z = 1, .tag = 0};
constexpr Slot kPage{.z = 1, .tag = 1};

constexpr Vec2 kPageCorner{34, 60};
constexpr Size kPageSize{666, 1170};

void logLoading(std::string_view step, const std::string& url) {
    logLine("%s", step);
    logLine("URL::[%s]", url);
}

}  // namespace

PrivacyPolicyPopup::PrivacyPolicyPopup() : QBBasePopup("popup_l.png") {
    addCloseButton(kClose, 0);

    const WebPage::Listener listener{
        .mayLoad = webviewStartLoading,
        .loaded = webviewDidFinishLoading,
        .failed = [this](const std::string& url) { webviewDidFailLoading(url); }};
    WebView& page = picture().add(WebView::create(kPageSize, listener), kPage);
    // With this anchor the position is the page's lower left corner, so the page covers x 34 to
    // 700 and y 60 to 1230.
    page.setAnchor(anchor::kBottomLeft);
    page.setPosition(kPageCorner);
    page.load(URL_PRIVACY_POLICY, /*scaleToFit=*/true);
}

bool PrivacyPolicyPopup::webviewStartLoading(const std::string& url) {
    logLoading("WebViewLayer::webviewStartLoading", url);
    return true;
}

void PrivacyPolicyPopup::webviewDidFinishLoading(const std::string& url) {
    logLoading("WebViewLayer::webviewDidFinishLoading", url);
}

void PrivacyPolicyPopup::webviewDidFailLoading(const std::string& url) {
    logLoading("WebViewLayer::webviewDidFailLoading", url);
    startClosePopup(0);
}

}  // namespace game
