// A host for tests of single pieces: its own empty folders, a clock to set, and a record of what it was told.
#pragma once

#include <string>
#include <vector>

#include "engine/Host.h"
#include "support/TempFolder.h"

namespace support {

class FakeHost : public engine::Host {
public:
    struct JavaCall {
        std::string className;
        std::string method;
        engine::Value::List arguments;
    };
    struct Sound {
        std::string file;
        bool loop;
        float volume;
    };

    engine::Folders folders() const override { return {assetsPath, saves.path()}; }
    engine::DeviceLocale locale() const override { return deviceLocale; }
    double wallClock() const override { return now; }
    double uptime() const override { return sinceStart; }
    engine::Size surfaceSize() const override { return surface; }
    SDL_Renderer* openRenderer() override { return nullptr; }

    void showMessageBox(const std::string&, const std::string& message) override { boxes.push_back(message); }
    void openUrl(const std::string& url) override { urls.push_back(url); }
    engine::JavaAnswer callJava(const engine::JavaMethod& method, const engine::Value::List& args) override {
        javaCalls.push_back({std::string(method.className), std::string(method.name), args});
        return javaAnswer;
    }
    void soundStarted(const std::string& file, bool loop, float volume) override {
        sounds.push_back({file, loop, volume});
    }
    void assetMissing(const std::string& name) override { missing.push_back(name); }

    TempFolder assets;
    TempFolder saves;
    std::string assetsPath = assets.path();
    engine::DeviceLocale deviceLocale{"en", "GB", "en-GB"};
    double now = 1'700'000'000;
    double sinceStart = 0;  // Goes on with the frames; moving `now` alone is a change of the clock.
    engine::Size surface{750, 1336};
    engine::JavaAnswer javaAnswer{engine::JavaAnswer::Status::Called};

    std::vector<std::string> boxes;
    std::vector<std::string> urls;
    std::vector<JavaCall> javaCalls;
    std::vector<Sound> sounds;
    std::vector<std::string> missing;
};

}  // namespace support
