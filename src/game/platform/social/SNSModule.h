// Hands a post to the Java activity, and hears how it went.
#pragma once

#include <string>

namespace game {

class SNSModule {
public:
    // Carries a flag: true when the post went out.
    static constexpr const char* kCompletedEvent = "ce_SnsModuleTwitterCompleted";

    static void launchTwitter(const std::string& text, const std::string& image);
    static void launchWeibo(const std::string& text, const std::string& image);
    // From any thread; kCompletedEvent is posted at the start of the next frame.
    static void receivePostEnd(bool posted);

    // The activity posts and signs in by itself, so these have nothing to do here.
    static void tweet() {}
    static void callbackCustomModule(bool) {}
    static void setWeiboToken(const std::string&) {}
    static std::string getWeiboToken() { return ""; }
};

}  // namespace game
