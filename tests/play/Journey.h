// The fixture of every journey: the real game with its real assets, on a save folder of its own.
//
//   TEST_F(Evening, TheSettingsOpen) {
//       startAt({.stage = 2, .gems = 30, .saves = {{"FoodSpecial", 1}}});
//       tap(kSettingsButton);
//       waitUntil(ofClass("SettingPop"));
//   }
//
// A step that cannot be taken ends the test and prints what was on the screen. A journey also fails when
// the game asked for an asset that is not there.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "hosts/drive/Driver.h"
#include "hosts/drive/NodeFacts.h"
#include "play/Landmarks.h"
#include "play/Player.h"
#include "support/TempFolder.h"

namespace play {

using namespace std::chrono_literals;
using engine::Node;
using engine::Vec2;
using Seconds = std::chrono::duration<double>;

struct Start {
    int stage = 1;
    int experience = 0;
    int emotion = 0;
    int gems = 5;
    std::string language = "en";  // Empty for none chosen.
    engine::Size size{540, 960};  // In pixels.
    bool firstPlay = false;       // Otherwise the opening and the stage's first event have been seen.
    engine::Value::Map saves;     // Any other keys of the save files; they have the last word.
    engine::Value::Map store;     // Keys of the engine's key-value store.
    std::optional<double> clock;  // At launch; the first evening when none is given.
};

class Journey : public testing::Test {
protected:
    static constexpr double kFirstEvening = 1'800'000'000;
    static constexpr Seconds kPatience = 20s;
    static constexpr Seconds kPopupOpening = 0.5s;
    static constexpr int kPlenty = 99999;      // Experience that reads as a full gauge at any stage.
    static constexpr int kEveryEvent = 0b111;  // Of a stage's bits.

    void TearDown() override;

    // --- Starting and stopping

    // Writes the saves, launches, and goes through the title to the main screen. Called again, it starts
    // afresh.
    void startAt(const Start& start = {});
    // The same at the very end of a stage whose events have all been seen: one more food will end it.
    void startAtEndOf(Start start);
    // Writes the saves, and leaves the game not running.
    void writeSaves(const Start& start);
    // Launches on whatever the save folder holds, and stops at the splash. Uses only the language and size.
    void launch(const Start& start = {});
    void passTitle();
    // The game dies without a chance to save.
    void kill();
    // Kills the game and plays on from its saves, that much later (or earlier) by the clock.
    void restart(Seconds later = 0s);

    // --- Time

    void wait(Seconds time) { driver().wait(time.count()); }
    void waitUntil(const Look& look, Seconds limit = kPatience);
    void waitUntilGone(const Look& look, Seconds limit = kPatience);
    void waitUntil(const std::function<bool()>& holds, Seconds limit = kPatience);
    void waitForSceneChange();
    // Moves the wall clock alone. While the game runs, that gives no time and takes none.
    void moveClock(Seconds step) { driver().moveClock(step.count()); }
    // Time in the background, counted by the wall clock.
    void stayAway(Seconds time) {
        background();
        moveClock(time);
        foreground();
    }
    double now() const { return driver_ ? driver_->host().wallClock() : clock_; }
    void background() { driver().background(); }
    void foreground() { driver().foreground(); }

    // --- Looking. A node is good only until the game next runs.

    std::vector<Node*> all(const Look& look) { return seenIn(scene(), look); }
    int count(const Look& look) { return int(all(look).size()); }
    bool sees(const Look& look) { return !all(look).empty(); }
    // The frontmost.
    Node& find(const Look& look);
    template <class T>
    T& find() {
        return static_cast<T&>(
            find({typeid(T).name(), [](const Node& n) { return dynamic_cast<const T*>(&n) != nullptr; }}));
    }
    Vec2 centreOf(const Look& look) { return find(look).boxOnCanvas().centre(); }
    std::string textOf(const Look& look) { return hosts::textOf(find(look)).value_or(""); }
    std::string pictureOf(const Look& look) { return hosts::pictureOf(find(look)).value_or(""); }
    bool isEnabled(const Look& button) { return hosts::enabledOf(find(button)).value_or(false); }
    // Every text seen below a node with that look, back to front.
    std::vector<std::string> texts(const Look& holder = anything());
    // The picture of each node with that look, back to front.
    std::vector<std::string> pictures(const Look& look);
    Node& scene();
    std::string screen() { return outlineOf(scene()); }
    void shot(const std::string& path);

    // --- Acting. A tap lands on the middle of a node, and whatever is in front gets it.

    void tap(const Look& look) { tap(find(look)); }
    void tap(const Node& node) { tap(node.boxOnCanvas().centre()); }
    void tap(Vec2 point) { driver().tap(point); }
    // Twice on the same spot, whatever the first tap has put there.
    void doubleTap(const Look& look);
    void down(Vec2 point) { driver().touch(engine::TouchPhase::Began, point); }
    void move(Vec2 point) { driver().touch(engine::TouchPhase::Moved, point); }
    void up(Vec2 point) { driver().touch(engine::TouchPhase::Ended, point); }
    void slide(Vec2 from, Vec2 to, Seconds time = 0.25s);
    void back() { driver().back(); }
    // Each shake is two strong readings.
    void shake(int times = 1);
    // The Java side's answer, and the frame in which the game acts on it.
    void code(int code);
    void post(std::string_view event, const engine::Value& payload = {}) { driver().post(event, payload); }
    // Taps the button, and gives its popup time to open.
    void openPopupWith(const Look& button);
    // Waits for the popup to open, taps its cross, and waits for it to go.
    void closePopup(const Look& popup);
    // For longer errands: `player().returnToPlay()`.
    Player player(Habits habits = {}) { return {driver(), std::move(habits)}; }

    // --- What the files hold now

    // A key of any save file, or of the key-value store.
    int saved(std::string_view key) const { return savedValue(key).asInt(); }
    engine::Value savedValue(std::string_view key) const;
    // For the next launch.
    void setSaved(const std::string& key, const engine::Value& value);
    const support::TempFolder& saveFolder() const { return saves_; }

    // --- What has happened since the launch, or since forgetEffects()

    const hosts::Effects& effects() { return driver().host().effects(); }
    std::vector<std::string> sounds();
    int timesHeard(const std::string& file) { return int(std::ranges::count(sounds(), file)); }
    // The arguments of each call to that method.
    std::vector<engine::Value::List> javaCalls(std::string_view method);
    // What the publisher module sent: "start", "ShowVideo_Talk" and so on.
    std::vector<std::string> javaCommands();
    std::vector<std::string> boxes();
    // Whether one of the latest lines of the log contains this.
    bool logged(std::string_view part);
    void forgetEffects();
    bool hasEnded() { return driver().engine().hasEnded(); }

    hosts::Driver& driver();

    // For a journey about damaged assets. A replacement counts from the next launch.
    void replaceAsset(const std::string& name, std::string_view content);
    std::string assetsFolder_ = VELLOQUIN_ASSETS;
    bool mayMissAssets_ = false;

private:
    void waitFor(const std::string& what, const std::function<bool()>& holds, Seconds limit);
    void expectNothingMissing();
    [[noreturn]] void giveUp(const std::string& reason);

    support::TempFolder saves_;
    std::optional<support::TempFolder> ownAssets_;
    engine::Size size_;
    double clock_ = kFirstEvening;
    std::unique_ptr<hosts::Driver> driver_;
};

}  // namespace play
