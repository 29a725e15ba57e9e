/*
 * Builds a popup around a web page and lets the page's loading decide what becomes of it. The
 * constructor starts the load; a finished load opens the popup, a failed one closes it, and each
 * address is checked before the view may follow it.
 */
#include "game/platform/ads/OwnAdPop.h"

#include "engine/widget/WebView.h"
#include "game/platform/ads/WebAddress.h"

namespace game {
namespace {

constexpr Slot kClose{.z = 1, .tag = 0};
constexpr Slot kPage{.z = 1, .tag = 1};
constexpr Vec2 kCloseInset{30, 60};
constexpr Vec2 kPageCorner{20, 20};
constexpr Size kPageSize{600, 500};
constexpr int kClosed = 1;

void logStep(std::string_view step, const std::string& url) {
    logLine(step);
    logLine("URL::[%s]", url);
}

}  // namespace

OwnAdPop::OwnAdPop() : QBBasePopup("popup_ad.png", ShowType::FromTop) {
    // The button sits 30 left of and 60 below the picture's top right corner.
    addCloseButton(kClose, kClosed).setPosition(picture().size().at({1, 1}) - kCloseInset);

    const WebPage::Listener listener{
        .mayLoad = [this](const std::string& url) { return webviewStartLoading(url); },
        .loaded = [this](const std::string& url) { webviewDidFinishLoading(url); },
        .failed = [this](const std::string& url) { webviewDidFailLoading(url); },
    };
    WebView& page = picture().add(WebView::create(kPageSize, listener), kPage);
    page.setAnchor(anchor::kBottomLeft);
    page.setPosition(kPageCorner);
    page.load(URL_ANDROID_OWN_AD, true);
}

bool OwnAdPop::webviewStartLoading(const std::string& url) {
    logStep("OwnAdPop::webviewStartLoading", url);
    // An address on the store's host is opened by the host instead, and false keeps the web view
    // on its present page. Any other address loads in the view.
    if (!isWebAddressOn(url, APP_STORE_HOST)) return true;
    host().openUrl(url);
    return false;
}

void OwnAdPop::webviewDidFinishLoading(const std::string& url) {
    logStep("OwnAdPop::webviewDidFinishLoading", url);
    startShowPopup();
}

void OwnAdPop::webviewDidFailLoading(const std::string& url) {
    logStep("OwnAdPop::webviewDidFailLoading", url);
    // Uses the close button's code, so the owner handles both endings alike.
    startClosePopup(kClosed);
}

}  // namespace game
