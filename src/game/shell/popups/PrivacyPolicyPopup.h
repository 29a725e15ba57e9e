// Shows the privacy policy's web page. It closes with code 0, by itself when the page cannot be loaded.
#pragma once

#include "game/toolkit/QBBasePopup.h"

namespace game {

class PrivacyPolicyPopup : public QBBasePopup {
public:
    static Handle<PrivacyPolicyPopup> create() { return make<PrivacyPolicyPopup>(); }
    PrivacyPolicyPopup();

private:
    static bool webviewStartLoading(const std::string& url);
    static void webviewDidFinishLoading(const std::string& url);
    void webviewDidFailLoading(const std::string& url);
};

}  // namespace game
