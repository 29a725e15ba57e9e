// Answers the engine's questions on a desktop: a window, speakers, the real clock and a stand-in for Java.
#pragma once

#include <string>

#include "engine/Host.h"
#include "hosts/common/Surface.h"
#include "hosts/desktop/DesktopJavaSide.h"
#include "hosts/desktop/MessageBoxes.h"
#include "hosts/desktop/Notifier.h"

namespace hosts {

class DesktopHost : public engine::Host {
public:
    DesktopHost(engine::Folders folders, Surface& surface);

    // Often, in the background too: whatever has fallen due outside the game happens here.
    void poll();
    MessageBoxes& messageBoxes() { return messageBoxes_; }

    engine::Folders folders() const override { return folders_; }
    engine::DeviceLocale locale() const override;
    double wallClock() const override;
    double uptime() const override;

    void openSurface(std::string_view title, const engine::SurfaceFormat&) override;
    engine::Size surfaceSize() const override { return surface_.pixelSize(); }
    SDL_Renderer* openRenderer() override { return surface_.renderer(); }
    bool hasSpeakers() const override { return true; }

    void showMessageBox(const std::string& title, const std::string& message) override;
    void openUrl(const std::string& url) override;
    engine::JavaAnswer callJava(const engine::JavaMethod& method,
                                const engine::Value::List& arguments) override;

private:
    engine::Folders folders_;
    Surface& surface_;
    std::string title_;
    MessageBoxes messageBoxes_;
    Notifier notifier_;
    DesktopJavaSide java_;
};

}  // namespace hosts
