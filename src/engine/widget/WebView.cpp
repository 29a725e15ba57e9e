#include "engine/widget/WebView.h"

#include "engine/Engine.h"

namespace engine {

WebView::WebView(Size size, WebPage::Listener listener)
    : listener_(std::move(listener)), page_(host().openWebPage(listener_)) {
    setSize(size);
    if (!page_) return;
    scheduleEveryFrame("follow", [this](float) {
        page_->place(isShown() ? Engine::current().canvasToSurface().bounds(boxOnCanvas()) : Rect{});
    });
}

void WebView::load(const std::string& url, bool scaleToFit) {
    if (page_) {
        page_->load(url, scaleToFit);
    } else if (listener_.failed) {
        // Later, as a real failure would come: the caller is probably still building its popup.
        scheduleOnce("fail", 0, [this, url] { listener_.failed(url); });
    }
}

}  // namespace engine
