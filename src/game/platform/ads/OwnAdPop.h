// The maker's own promotion page, in a web view. Add it to its owner without opening it: it drops in by
// itself once the page has loaded. It closes with code 1, also when the page fails to load.
#pragma once

#include "game/toolkit/QBBasePopup.h"

namespace game {

class OwnAdPop : public QBBasePopup {
public:
    OwnAdPop();

private:
    bool webviewStartLoading(const std::string& url);
    void webviewDidFinishLoading(const std::string& url);
    void webviewDidFailLoading(const std::string& url);
};

}  // namespace game
