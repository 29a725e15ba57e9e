/*
 * Serves the engine's requests by calling static methods of one Java class, or by asking the
 * device clocks. Requests made through callJava get their exceptions logged; the log's own calls
 * go straight to the JavaMachine, so a log call that throws does not set off another.
 */
#include "hosts/jni/JniHost.h"

#include "engine/core/Log.h"
#include "hosts/common/Device.h"
#include "hosts/jni/JniWebPage.h"

namespace hosts {
namespace {

using engine::JavaMethod;

constexpr JavaMethod kLog{kHostServices, "log", "(Ljava/lang/String;)V"};
constexpr JavaMethod kAccelerometer{kHostServices, "setAccelerometerEnabled", "(Z)V"};
constexpr JavaMethod kMessageBox{kHostServices, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"};
constexpr JavaMethod kOpenUrl{kHostServices, "openUrl", "(Ljava/lang/String;)V"};

}  // namespace

void JniHost::openLog(const JavaMachine& java, const std::string& firstLine) {
    // The first line doubles as a trial: if the call fails, the sink stays as it was. The new sink
    // holds `java` by reference, so that object must outlive it.
    if (!java.call(kLog, {firstLine})) return;
    engine::setLogSink([&java](std::string_view line) { java.call(kLog, {std::string(line)}); });
}

double JniHost::wallClock() const {
    return systemClock();
}

double JniHost::uptime() const {
    return uptimeClock();
}

void JniHost::setAccelerometerEnabled(bool enabled) {
    callJava(kAccelerometer, {enabled});
}

void JniHost::showMessageBox(const std::string& title, const std::string& message) {
    callJava(kMessageBox, {title, message});
}

void JniHost::openUrl(const std::string& url) {
    callJava(kOpenUrl, {url});
}

std::unique_ptr<engine::WebPage> JniHost::openWebPage(const engine::WebPage::Listener& listener) {
    return std::make_unique<JniWebPage>(*this, listener);
}

engine::JavaAnswer JniHost::callJava(const JavaMethod& method, const engine::Value::List& arguments) {
    std::string thrown;
    engine::JavaAnswer answer = java_.call(method, arguments, &thrown);
    if (answer.status == engine::JavaAnswer::Status::Threw) {
        // The exception is already cleared by now; the caller still sees the status Threw in the
        // answer.
        engine::logLine("%s.%s threw %s", method.className, method.name, thrown);
    }
    return answer;
}

}  // namespace hosts
