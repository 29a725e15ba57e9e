// Small favours of the Java activity: opening an address, vibrating, telling the app's version.
// Unlike the other calls to the Java side, these log why one could not be made.
#pragma once

#include <string>

namespace game {

void launchUrlJNI(const std::string& url);
void launchUrlEncordingJNI(const std::string& first, const std::string& second);
void vibrationJNI();
// "?" when the activity does not say.
std::string getVersionJNI();

namespace LoomkitExt {

class NativeLink {
public:
    static void launchUrl(const std::string& url) { launchUrlJNI(url); }
    static void launchUrlEncording(const std::string& first, const std::string& second) {
        launchUrlEncordingJNI(first, second);
    }
    static void vibration() { vibrationJNI(); }
    static std::string getVersion() { return getVersionJNI(); }
    // The activity is not asked: whatever needs the network reports its own failure.
    static bool getNetworkReachability() { return true; }
};

}  // namespace LoomkitExt
}  // namespace game
