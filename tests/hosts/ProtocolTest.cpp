/*
 * Sends command lines to a driver with the real assets and checks the JSON replies and their
 * effect on the engine behind it. Where a test needs to see that effect, it adds a probe node in
 * front of the game's scene and listens or draws through it. Everything runs in one process, so
 * tests can also reach into the driver's engine and host directly.
 */
#include "hosts/drive/Protocol.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "support/TempFolder.h"

namespace hosts {
namespace {

using engine::Value;
using nlohmann::json;

constexpr double kLaunchTime = 1'800'000'000;

class Probe : public engine::Layer {};

class Protocol : public testing::Test {
protected:
    // Parsing throws on anything that is not JSON, so every reply is checked for that as well.
    json ask(std::string_view line) { return json::parse(obey(driver, line)); }
    void tell(std::string_view line) { EXPECT_EQ(ask(line), json({{"ok", true}})) << line; }

    // In front of whatever the game shows.
    engine::Node& addProbe() {
        // The wait gives the game time to put up a scene to add to. It also moves the clock by
        // half a second, which the sums below include.
        tell("wait 0.5");
        return engine::scenes().running()->add(engine::make<Probe>(), 9000, 7);
    }

    support::TempFolder folder;
    // Declared after the folder whose path it uses, so it is destroyed before the folder is.
    Driver driver{{.saveFolder = folder.path(), .assetsFolder = VELLOQUIN_ASSETS, .clock = kLaunchTime}};
};

TEST_F(Protocol, AMalformedCommandIsAnErrorAndDoesNothing) {
    // A parser that goes one call deeper for each bracket would run out of stack on 100,000 of
    // them; the reply must be an ordinary error.
    const std::string deepList = "event e " + std::string(100'000, '[') + std::string(100'000, ']');
    // Several of these are just out of range: 1e39 is too large for a float, 2147483648 is one
    // more than an int holds, and the clock change would lead to a time below zero.
    for (const char* line : {"",
                             "dance",
                             "\xff\xfe",
                             "wait",
                             "wait soon",
                             "wait 1s",
                             "wait -1",
                             "wait nan",
                             "wait inf",
                             "wait 1e300",
                             "wait 1 2",
                             "tap 1",
                             "tap 1e39 0",
                             "shake 1 2",
                             "back now",
                             "code 1.5",
                             "code 2147483648",
                             "clock -2000000000",
                             "event",
                             "event e {}",
                             "event e [1",
                             "event e 4294967296",
                             deepList.c_str(),
                             "shot",
                             "shot /",
                             "bench 0"}) {
        const json reply = ask(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_NE(reply.value("error", ""), "") << line;
    }
    EXPECT_EQ(driver.host().wallClock(), kLaunchTime);
}

TEST_F(Protocol, TheClockFollowsTheFramesAndMovesWithoutThem) {
    int frames = 0;
    addProbe().scheduleEveryFrame("count", [&](float) { ++frames; });
    for (const char* line : {"wait 1.5", "clock 3600", "clock -600", "background", "wait 8", "foreground"})
        tell(line);
    // 1.5 seconds at 60 frames each. The clock changes run no frame, nor does the wait in the
    // background.
    EXPECT_EQ(frames, 90);
    // 0.5 from addProbe, then 1.5 + 3600 - 600 + 8, which makes 3010: time in the background
    // counts in full.
    EXPECT_EQ(driver.host().wallClock(), kLaunchTime + 3010);
    tell("tap 1 1");
    EXPECT_EQ(frames, 91);
}

TEST_F(Protocol, InputAndEventsReachTheScene) {
    std::string heard;
    const auto note = [&](const char* what) {
        // The inner function outlives this call, so it copies what and refers to heard, which
        // belongs to the test.
        return [&heard, what](engine::Vec2 p) {
            heard += engine::formatted("%s %g %g, ", what, p.x, p.y);
            return true;
        };
    };
    Value::List payloads;
    engine::Node& probe = addProbe();
    probe.listenToTouches({note("down"), note("move"), note("up")});
    probe.listenToKeys([&](engine::Key) { heard += "back, "; });
    probe.listenToAcceleration([&](const auto& g) { heard += engine::formatted("%g %g %g", g.x, g.y, g.z); });
    probe.listen("e", [&](const Value& payload) { payloads.push_back(payload); });
    driver.engine().setAccelerometerEnabled(true);

    // Leading blanks and tabs between arguments are accepted. A tap arrives as a down and an up at
    // the same point, with no move.
    for (const char* line : {"down 1 2", "  move\t3 4.5 ", "up 5 6", "tap 7 8", "back", "shake 2 0 -1.5",
                             "event e", "event e -3", "event e true", "event e [1, false]"}) {
        tell(line);
    }
    EXPECT_EQ(heard, "down 1 2, move 3 4.5, up 5 6, down 7 8, up 7 8, back, 2 0 -1.5");
    // An event sent without a payload arrives with an empty value.
    EXPECT_EQ(payloads, (Value::List{{}, -3, true, Value::List{1, false}}));
}

TEST_F(Protocol, TheTreeTellsWhatIsOnScreen) {
    engine::Node& probe = addProbe();
    // Hidden nodes stay in the tree. The button's own flag is left alone, yet it is told as not
    // visible because its parent is hidden.
    probe.setVisible(false);
    probe.setPosition({10, 20});
    auto& button = probe.add(engine::Button::create({engine::textures().file("splash-tall.png")}), 2, 5);
    button.setSize({40, 30});
    button.setOpacity(128);
    button.setEnabled(false);
    // The stray byte is not valid UTF-8 and has to come back as the replacement character, or the
    // reply would not be valid JSON.
    button.setTitle("星\xff", {}, engine::kWhite);
    probe.add(engine::Sprite::create({}), -1);

    const json tree = ask("tree");
    EXPECT_EQ(tree["canvas"][1], 1336);
    EXPECT_EQ(tree["root"]["class"], "InitScene");
    const json& shown = tree["root"]["children"].back();
    EXPECT_EQ(shown["class"], "Probe");
    // The sprite was added second but has the lower z, -1 against 2, so it is listed first.
    EXPECT_EQ(shown["children"][0]["class"], "Sprite");
    json facts = shown["children"][1];
    facts.erase("children");
    // The box is in scene coordinates: the button's middle is at the probe's (10, 20), so its
    // corner is at (10 - 20, 20 - 15).
    EXPECT_EQ(facts, json::parse(R"({"class": "Button", "tag": 5, "z": 2, "visible": false, "opacity": 128,
        "box": [-10, 5, 40, 30], "picture": "splash-tall.png", "text": "星\ufffd", "enabled": false})"));
}

TEST_F(Protocol, EffectsAreToldOnce) {
    tell("code 4242");
    tell("wait 5");
    engine::host().showMessageBox("Title", "Message");
    engine::textures().file("absent.png");

    const json effects = ask("effects");
    EXPECT_EQ(effects["sounds"][0]["loop"], true);
    EXPECT_EQ(effects["java"][0]["args"], json::array({"start"}));
    EXPECT_EQ(effects["boxes"], json::parse(R"([{"title": "Title", "message": "Message"}])"));
    EXPECT_EQ(effects["missing"], json::array({"absent.png"}));
    EXPECT_NE(effects["log"].dump().find("4242"), std::string::npos);
    // The first reply emptied the lists. They are still all present, so a reader need not test for
    // a missing field.
    EXPECT_EQ(
        ask("effects"),
        json::parse(R"({"ok": true, "sounds": [], "java": [], "boxes": [], "missing": [], "log": []})"));
}

TEST_F(Protocol, EveryReplySaysSoOnceTheGameHasEnded) {
    // The game ends inside the back command, so that very reply must already say so, as must the
    // one to an unknown command.
    addProbe().listenToKeys([&](engine::Key) { driver.engine().end(); });
    for (const char* line : {"back", "wait 0.1", "tap 5 5", "foreground", "tree", "dance"}) {
        EXPECT_EQ(ask(line)["ended"], true) << line;
    }
}

TEST_F(Protocol, ShotsAndBenchesDrawTheScene) {
    addProbe().add(engine::ColourLayer::create({255, 0, 0}, {100, 100}));
    // The path contains a space: it is taken whole, not cut into two arguments.
    tell("shot " + folder.path("a shot.png"));
    const auto image = engine::decodePng(folder.read("a shot.png"));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 540);
    ASSERT_EQ(image->height, 960);
    // Image rows count from the top and the scene's from the bottom, so the red square at the
    // origin is found near row 930 and not near row 30.
    EXPECT_EQ(image->at(30, 930), (engine::Pixel{255, 0, 0, 255}));
    EXPECT_NE(image->at(30, 30), (engine::Pixel{255, 0, 0, 255}));

    const json costs = ask("bench 3");
    EXPECT_GE(costs["quads"], 2);
    EXPECT_GE(costs["worst_ms"], costs["frame_ms"]);
}

}  // namespace
}  // namespace hosts
