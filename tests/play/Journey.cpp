/*
 * Runs the real game inside a test, on a temporary save folder and a simulated clock. Starting
 * writes the game's own default saves, edits them, launches a driver on them and goes through the
 * title; waiting, tapping and looking then go through that driver. The save folder and clock_
 * outlive the driver, which is how a later launch carries on from where the last game died. Steps
 * that cannot be taken throw and so end the test.
 */
#include "play/Journey.h"

#include <filesystem>
#include <stdexcept>

#include "engine/storage/PropertyList.h"

namespace play {
namespace {

using engine::Value;

// Searched in this order. The first file also serves as the sign that the game has written its
// defaults.
constexpr const char* kSaveFiles[] = {"KV_data_main", "KV_data_sub", "KV_data_game"};
constexpr const char* kStoreFile = "key_value_store";
constexpr engine::Acceleration kStrongReading{2.5, 0, 0};

// A missing file is read as empty text, and text that gives no list becomes an empty map.
Value::Map readMap(const support::TempFolder& folder, const char* name) {
    const auto map = engine::readPropertyList(folder.has(name) ? folder.read(name) : "");
    return map ? *map : Value::Map{};
}

std::map<std::string, std::string> contentsOf(const support::TempFolder& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file()) contents[name] = folder.read(name);
    }
    return contents;
}

// The game keeps every value as text, and a flag as a number.
std::string asSaved(const Value& value) {
    return value.is<bool>() ? std::to_string(value.asInt()) : value.asText();
}

Value::Map keysOf(const Start& start) {
    Value::Map keys = start.saves;
    // Inserting never replaces a key, so whatever start.saves holds wins: an ItemGem given there
    // beats start.gems.
    keys.insert({{"CharaStageNow", start.stage},
                 {"Experience", start.experience},
                 {"Emotion", start.emotion},
                 {"ItemGem", start.gems}});
    if (!start.firstPlay) {
        keys.insert({{"InitializePlay", 1}, {"UnlockStoryNow", 1}, {"UnlockTalk", start.stage > 1}});
    }
    return keys;
}

}  // namespace

void Journey::TearDown() {
    if (driver_) expectNothingMissing();
    driver_.reset();
}

void Journey::startAt(const Start& start) {
    writeSaves(start);
    launch(start);
    passTitle();
}

void Journey::startAtEndOf(Start start) {
    start.experience = kPlenty;
    // Adds these only where the caller has not set them; the experience is replaced in any case.
    start.saves.insert({{"UnlockStoryNow", kEveryEvent}, {"FoodNormal", 1}});
    startAt(start);
}

// The game writes its own defaults first, so that a journey need not know which file holds which key.
void Journey::writeSaves(const Start& start) {
    kill();
    for (const auto& [name, content] : contentsOf(saves_)) std::filesystem::remove(saves_.path(name));
    clock_ = kFirstEvening;
    launch({.language = start.language});
    waitFor(
        "the first saves", [&] { return saves_.has(kSaveFiles[0]); }, kPatience);
    kill();
    // Has to follow the kill, which sets clock_ to the time the game had reached.
    clock_ = start.clock.value_or(kFirstEvening);

    for (const auto& [key, value] : keysOf(start)) setSaved(key, value);
    // Replaces the whole store file, so its keys keep their types and need not exist beforehand,
    // unlike those given to setSaved.
    if (!start.store.empty()) saves_.write(kStoreFile, engine::writePropertyList(start.store));
}

void Journey::launch(const Start& start) {
    kill();
    size_ = start.size;
    driver_ = std::make_unique<hosts::Driver>(hosts::Options{.saveFolder = saves_.path(),
                                                             .assetsFolder = assetsFolder_,
                                                             .size = start.size,
                                                             .language = start.language,
                                                             .clock = clock_});
}

void Journey::passTitle() {
    waitUntil(anyText().in(ofClass("TitleLayer")));
    tap(engine::canvasCentre());
    waitForSceneChange();
}

void Journey::kill() {
    if (!driver_) return;
    expectNothingMissing();
    // now() asks the running driver, so it has to be read before the reset.
    clock_ = now();
    // A kill runs no destructors, so whatever ours write is undone.
    const auto atDeath = contentsOf(saves_);
    driver_.reset();
    for (const auto& [name, content] : atDeath) saves_.write(name, content);
}

void Journey::restart(Seconds later) {
    kill();
    clock_ += later.count();
    // An empty language passes no choice, so the saved one can stand, and the window keeps the
    // size of the last launch.
    launch({.language = "", .size = size_});
    passTitle();
}

void Journey::waitUntil(const Look& look, Seconds limit) {
    waitFor(
        look.description, [&] { return sees(look); }, limit);
}

void Journey::waitUntilGone(const Look& look, Seconds limit) {
    waitFor(
        look.description + " to go", [&] { return !sees(look); }, limit);
}

void Journey::waitUntil(const std::function<bool()>& holds, Seconds limit) {
    waitFor("a condition", holds, limit);
}

void Journey::waitForSceneChange() {
    waitFor(
        "the scene to change", [] { return !engine::scenes().isChanging(); }, kPatience);
}

void Journey::waitFor(const std::string& what, const std::function<bool()>& holds, Seconds limit) {
    // The condition is tested before each frame, so one that already holds costs no time, and one
    // more test follows the last frame. The limit is counted in frames of the game and not in real
    // seconds.
    for (int frame = 0; !holds(); ++frame) {
        if (frame >= limit.count() * hosts::Driver::kFramesPerSecond) giveUp("Waited in vain for " + what);
        driver().runFrame();
    }
}

Node& Journey::find(const Look& look) {
    const std::vector<Node*> found = all(look);
    if (found.empty()) giveUp("Cannot see " + look.description);
    // Nodes come back to front, so the last is the one in front.
    return *found.back();
}

std::vector<std::string> Journey::texts(const Look& holder) {
    std::vector<std::string> found;
    for (const Node* node : all(anyText().in(holder))) found.push_back(*hosts::textOf(*node));
    return found;
}

std::vector<std::string> Journey::pictures(const Look& look) {
    std::vector<std::string> found;
    // A node without a picture still gets an entry, which keeps the list in step with all(look).
    for (const Node* node : all(look)) found.push_back(hosts::pictureOf(*node).value_or(""));
    return found;
}

Node& Journey::scene() {
    Node* running = driver().engine().scenes().running();
    // giveUp cannot be used here: it prints the screen, which needs the scene.
    if (!running) throw std::runtime_error("No scene is running");
    return *running;
}

void Journey::shot(const std::string& path) {
    const auto written = driver().shot(path);
    EXPECT_TRUE(written) << written.failure().reason;
}

void Journey::doubleTap(const Look& look) {
    // Found once, as the first tap may remove the node or put another in front.
    const Vec2 point = centreOf(look);
    tap(point);
    tap(point);
}

void Journey::slide(Vec2 from, Vec2 to, Seconds time) {
    // At least one frame, even for a time of zero, so the division below is defined and the last
    // step lands exactly on the end point.
    const int frames = std::max(1, int(time.count() * hosts::Driver::kFramesPerSecond));
    down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        move(lerp(from, to, float(frame) / frames));
        driver().runFrame();
    }
    up(to);
}

void Journey::shake(int times) {
    for (int reading = 0; reading < 2 * times; ++reading) driver().shake(kStrongReading);
}

void Journey::code(int code) {
    driver().code(code);
    driver().runFrame();
}

void Journey::openPopupWith(const Look& button) {
    tap(button);
    wait(kPopupOpening);
}

void Journey::closePopup(const Look& popup) {
    waitUntil(popup);
    wait(kPopupOpening);
    tap(kCross.in(popup));
    waitUntilGone(popup);
}

Value Journey::savedValue(std::string_view key) const {
    for (const char* name : kSaveFiles) {
        // A null means that this file lacks the key; the first file that has it decides, and the
        // store comes last.
        if (Value value = Value(readMap(saves_, name)).at(key); !value.isNull()) return value;
    }
    return Value(readMap(saves_, kStoreFile)).at(key);
}

void Journey::setSaved(const std::string& key, const Value& value) {
    for (const char* name : kSaveFiles) {
        Value::Map map = readMap(saves_, name);
        // Only a key the game has already written can be set, so a misspelt one throws instead of
        // going unnoticed.
        if (!map.contains(key)) continue;
        map[key] = asSaved(value);
        return saves_.write(name, engine::writePropertyList(map));
    }
    throw std::runtime_error("No save file has the key " + key);
}

std::vector<std::string> Journey::sounds() {
    std::vector<std::string> files;
    for (const auto& sound : effects().sounds) files.push_back(sound.file);
    return files;
}

std::vector<Value::List> Journey::javaCalls(std::string_view method) {
    std::vector<Value::List> calls;
    for (const auto& call : effects().java) {
        if (call.method == method) calls.push_back(call.arguments);
    }
    return calls;
}

std::vector<std::string> Journey::javaCommands() {
    std::vector<std::string> commands;
    for (const Value::List& arguments : javaCalls("VynCallJava"))
        commands.push_back(arguments.at(0).asText());
    return commands;
}

std::vector<std::string> Journey::boxes() {
    std::vector<std::string> messages;
    for (const auto& box : effects().boxes) messages.push_back(box.message);
    return messages;
}

bool Journey::logged(std::string_view part) {
    return std::ranges::any_of(driver().host().latestLog(),
                               [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

void Journey::forgetEffects() {
    // Checked first, since forgetting also clears the list of missing assets.
    expectNothingMissing();
    driver().host().forgetEffects();
}

hosts::Driver& Journey::driver() {
    if (!driver_) throw std::runtime_error("The game is not running");
    return *driver_;
}

void Journey::replaceAsset(const std::string& name, std::string_view content) {
    namespace fs = std::filesystem;
    // The first replacement builds a folder of links to the real assets, which stay untouched;
    // later ones add to the same folder.
    if (!ownAssets_) {
        ownAssets_.emplace();
        for (const fs::path& asset : fs::directory_iterator(assetsFolder_)) {
            fs::create_symlink(asset, ownAssets_->path(asset.filename().string()));
        }
        assetsFolder_ = ownAssets_->path();
    }
    fs::remove(ownAssets_->path(name));  // Or the writing would go through the link.
    ownAssets_->write(name, content);
}

void Journey::expectNothingMissing() {
    if (mayMissAssets_) return;
    // Reports without ending the test, because kill and TearDown still have work to do after it.
    EXPECT_THAT(effects().missing, testing::IsEmpty()) << "The game asked for assets that are not there";
}

void Journey::giveUp(const std::string& reason) {
    throw std::runtime_error(reason + ". On the screen:\n" + screen());
}

}  // namespace play
