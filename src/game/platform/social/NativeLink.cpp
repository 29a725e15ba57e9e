#include "game/platform/social/NativeLink.h"

#include "game/Prelude.h"
#include "game/platform/AppActivity.h"

namespace game {
namespace {

constexpr JavaMethod kLaunchUrl{kAppActivity, "launchUrl", "(Ljava/lang/String;)V"};
constexpr JavaMethod kLaunchEncodedUrl{kAppActivity, "launchUrlEncording",
                                       "(Ljava/lang/String;Ljava/lang/String;)V"};
constexpr JavaMethod kVibration{kAppActivity, "vibration", "()V"};
constexpr JavaMethod kVersion{kAppActivity, "getViersionName", "()Ljava/lang/String;"};

Value callActivity(const JavaMethod& method, const Value::List& arguments = {}) {
    using enum JavaAnswer::Status;
    const JavaAnswer answer = host().callJava(method, arguments);
    switch (answer.status) {
        case NoEnvironment:
            logLine("NativeLink: Failed to get the environment using GetEnv()");
            break;
        case CannotAttach:
            logLine("NativeLink: Failed to get the environment using AttachCurrentThread()");
            break;
        case NoClass:
            logLine("NativeLink: Failed to find class of %s", method.className);
            break;
        case NoMethod:
            logLine("NativeLink: Failed to find static method id of %s", method.name);
            break;
        case Threw:  // The host has logged what was thrown.
        case Called:
            break;
    }
    return answer.value;
}

}  // namespace

void launchUrlJNI(const std::string& url) {
    callActivity(kLaunchUrl, {url});
}

void launchUrlEncordingJNI(const std::string& first, const std::string& second) {
    callActivity(kLaunchEncodedUrl, {first, second});
}

void vibrationJNI() {
    callActivity(kVibration);
}

std::string getVersionJNI() {
    const Value version = callActivity(kVersion);
    return version.isNull() ? "?" : version.asText();
}

}  // namespace game
