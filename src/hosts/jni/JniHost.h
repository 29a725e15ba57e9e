// The engine's host inside a Java program. It draws off screen; the rest it asks of the Java side.
#pragma once

#include "engine/Host.h"
#include "hosts/common/Surface.h"
#include "hosts/jni/JavaMachine.h"

namespace hosts {

// The Java side's own services: the log, message boxes, links and web pages.
inline constexpr std::string_view kHostServices = "org/velloquin/HostServices";

class JniHost : public engine::Host {
public:
    // Sends the log to the Java side, if that takes `firstLine`.
    static void openLog(const JavaMachine& java, const std::string& firstLine);

    JniHost(const JavaMachine& java, engine::Folders folders, engine::DeviceLocale locale, Surface& surface)
        : java_(java), folders_(std::move(folders)), locale_(std::move(locale)), surface_(surface) {}

    engine::Folders folders() const override { return folders_; }
    engine::DeviceLocale locale() const override { return locale_; }
    double wallClock() const override;
    double uptime() const override;
    engine::Size surfaceSize() const override { return surface_.pixelSize(); }
    SDL_Renderer* openRenderer() override { return surface_.renderer(); }

    bool hasSpeakers() const override { return true; }
    void setAccelerometerEnabled(bool enabled) override;
    void showMessageBox(const std::string& title, const std::string& message) override;
    void openUrl(const std::string& url) override;
    std::unique_ptr<engine::WebPage> openWebPage(const engine::WebPage::Listener& listener) override;
    engine::JavaAnswer callJava(const engine::JavaMethod& method,
                                const engine::Value::List& arguments) override;

private:
    const JavaMachine& java_;
    engine::Folders folders_;
    engine::DeviceLocale locale_;
    Surface& surface_;
};

}  // namespace hosts
