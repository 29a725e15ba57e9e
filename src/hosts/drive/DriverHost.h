// A host without a window, speakers or a real clock, which writes down whatever the game asks of it.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Host.h"
#include "hosts/common/CommandLine.h"
#include "hosts/common/Surface.h"

namespace hosts {

struct Effects {
    struct Sound {
        std::string file;
        bool loop = false;
        float volume = 0;
    };
    struct JavaCall {
        std::string className;
        std::string method;
        engine::Value::List arguments;
    };
    struct Box {
        std::string title;
        std::string message;
    };

    std::vector<Sound> sounds;
    std::vector<JavaCall> java;
    std::vector<Box> boxes;
    std::vector<std::string> urls;
    std::vector<std::string> missing;
};

class DriverHost : public engine::Host {
public:
    explicit DriverHost(Options options);
    ~DriverHost() override;

    void setWallClock(double seconds) { now_ = seconds; }
    void setUptime(double seconds) { uptime_ = seconds; }
    // Opened when first asked for, since most runs never draw.
    engine::Result<Surface*> surface();

    const Effects& effects() const { return effects_; }
    std::deque<std::string> latestLog() const;
    void forgetEffects();

    engine::Folders folders() const override { return {options_.assetsFolder, options_.saveFolder}; }
    engine::DeviceLocale locale() const override;
    double wallClock() const override { return now_; }
    // The frames' time: the wall clock moved alone is a change of the clock.
    double uptime() const override { return uptime_; }
    engine::Size surfaceSize() const override { return options_.size; }
    SDL_Renderer* openRenderer() override;

    void showMessageBox(const std::string& title, const std::string& message) override;
    void openUrl(const std::string& url) override;
    engine::JavaAnswer callJava(const engine::JavaMethod& method,
                                const engine::Value::List& arguments) override;
    void soundStarted(const std::string& file, bool loop, float volume) override;
    void assetMissing(const std::string& name) override;

private:
    void keepLogLine(std::string_view line);

    Options options_;
    double now_;
    double uptime_ = 0;
    std::unique_ptr<Surface> surface_;
    Effects effects_;
    mutable std::mutex logMutex_;  // Any thread may log.
    std::deque<std::string> log_;
};

}  // namespace hosts
