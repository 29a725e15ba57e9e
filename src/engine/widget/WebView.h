// A web page that the host lays over this node. On a host without a web view, every load fails.
#pragma once

#include "engine/Host.h"
#include "engine/scene/Node.h"

namespace engine {

class WebView : public Node {
public:
    static Handle<WebView> create(Size size, WebPage::Listener listener) {
        return make<WebView>(size, std::move(listener));
    }
    WebView(Size size, WebPage::Listener listener);

    void load(const std::string& url, bool scaleToFit);

private:
    WebPage::Listener listener_;
    std::unique_ptr<WebPage> page_;
};

}  // namespace engine
