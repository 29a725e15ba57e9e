/*
 * Plays at random through the driver, one weighted action per call of act, followed by a short
 * pause. An action aims by looking over the running scene for nodes and taking a centre, or at any
 * point, and then sends touches, back, codes or clock steps. Frames may destroy nodes, so what is
 * kept across them is points and not nodes. Each command goes to stderr before it is carried out,
 * so after a crash the last line printed tells what led to it.
 */
#include "play/endurance/Monkey.h"

#include <iostream>

#include "engine/core/Format.h"
#include "hosts/drive/NodeFacts.h"

namespace play {
namespace {

using engine::Node;
using engine::TouchPhase;
using engine::Vec2;

constexpr int kSecond = hosts::Driver::kFramesPerSecond;
constexpr int kHour = 3600;
constexpr int kYear = 365 * 24 * kHour;

template <class... Args>
void note(const char* command, Args... args) {
    std::cerr << engine::formatted(command, args...) + '\n';
}

Look liveButton() {
    return {"a live button", [](const Node& node) { return hosts::enabledOf(node) == true; }};
}

// Food, hearts, Quin, the guide: what the main screen takes touches on, buttons apart.
Look thing() {
    return {"a thing", [](const Node& node) {
                const std::string picture = hosts::pictureOf(node).value_or("");
                return picture.starts_with("esa_") || picture.starts_with("info_chara") ||
                       picture.starts_with("chara_mini") || picture.find("heart") != std::string::npos;
            }};
}

}  // namespace

void Monkey::act() {
    static constexpr std::pair<void (Monkey::*)(), int> kShares[] = {
        {&Monkey::hurry, 300},        {&Monkey::tapFrontButton, 170},
        {&Monkey::tapAnyButton, 50},  {&Monkey::tapThing, 60},
        {&Monkey::tapAnywhere, 30},   {&Monkey::tapAgainAndAgain, 60},
        {&Monkey::tapTwoButtons, 50}, {&Monkey::holdButton, 50},
        {&Monkey::sweep, 70},         {&Monkey::stroke, 20},
        {&Monkey::slideAnywhere, 30}, {&Monkey::pressBack, 5},
        {&Monkey::shake, 25},         {&Monkey::sendCode, 25},
        {&Monkey::goAway, 35},        {&Monkey::jumpClock, 15},
        {&Monkey::idle, 5},
    };
    int total = 0;
    for (const auto& [action, share] : kShares) total += share;
    // The shares add up to 1000. A draw of 480 loses 300, then 170, and the 10 left fall to the
    // third action, tapAnyButton; a draw of 300 reaches 0 at once and picks hurry. As a draw never
    // exceeds the total, the search ends inside the table.
    int draw = dice_.between(1, total);
    const auto* chosen = kShares;
    while ((draw -= chosen->second) > 0) ++chosen;
    (this->*chosen->first)();
    pause();
}

// --- Actions

// Left to chance alone, the monkey would spend its life paging to and fro in stories.
void Monkey::hurry() {
    // The order is a ranking: closing comes first, and the right arrow is tried last.
    for (const char* wayOn : {"pb_close.png", "talk_02.png", "talk_03.png", "pb_btn_right.png"}) {
        const std::vector<Node*> found = all(liveButton() && withPicture(wayOn));
        if (found.empty()) continue;
        tap(found.back()->boxOnCanvas().centre());
        return wait(dice_.between(0, kSecond / 2));
    }
    sweep();
    wait(dice_.between(0, kSecond / 2));
}

void Monkey::tapFrontButton() {
    tap(onFrontButton());
}

void Monkey::tapAnyButton() {
    tap(onOneOf(all(anyButton())));
}

void Monkey::tapThing() {
    tap(onOneOf(all(thing())));
}

void Monkey::tapAnywhere() {
    tap(anywhere());
}

void Monkey::tapAgainAndAgain() {
    // Aimed only once, so the later taps hit whatever has taken the button's place by then.
    const Vec2 point = onFrontButton();
    for (int taps = dice_.between(2, 4); taps > 0; --taps) {
        tap(point);
        wait(dice_.among({0, 0, 2, 6, 13}));
    }
}

// Both are aimed first, so the second lands on a screen that the first has begun to change.
void Monkey::tapTwoButtons() {
    for (const Vec2 point : {onFrontButton(), onFrontButton()}) tap(point);
}

void Monkey::holdButton() {
    const Vec2 point = onOneOf(all(liveButton()));
    touch(TouchPhase::Began, point);
    // This falls between down and up, so the finger may lift on a screen that has changed
    // meanwhile.
    if (dice_.oneIn(3)) interrupt();
    wait(dice_.between(0, kSecond / 2));
    touch(TouchPhase::Ended, point);
}

void Monkey::sweep() {
    const std::vector<Node*> things = all(thing());
    std::vector<Vec2> path(dice_.between(2, 12));
    for (Vec2& point : path) point = onOneOf(things);
    slide(path);
}

void Monkey::stroke() {
    const Vec2 head = onOneOf(all(withPicture("chara_mini_*")));
    std::vector<Vec2> path{head};
    // Swings to either side of the head: three turns go to +40, -40 and +40.
    for (int turn = dice_.between(2, 10); turn > 0; --turn)
        path.push_back(head + Vec2{turn % 2 ? 40.f : -40.f, 0});
    slide(path);
}

void Monkey::slideAnywhere() {
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    slide({from, lerp(from, to, 0.2f), lerp(from, to, 0.6f), to});
}

void Monkey::pressBack() {
    note("back");
    driver_.back();
}

void Monkey::shake() {
    for (int readings = dice_.between(1, 80); readings > 0; --readings) {
        note("shake 2.5 0 0");
        driver_.shake({2.5, 0, 0});
    }
}

// Quitting, and the Java side's own quit dialog, are rare: each holds for the rest of the launch.
void Monkey::sendCode() {
    const int code =
        dice_.oneIn(100) ? dice_.among({50, 99, 99}) : dice_.among({1, 2, 3, 4, 51, 98, 100, -1});
    note("code %d", code);
    driver_.code(code);
}

void Monkey::goAway() {
    note("background");
    driver_.background();
    // This code and the tap below reach the game while it is in the background.
    if (dice_.oneIn(4)) sendCode();
    if (dice_.oneIn(4)) tapFrontButton();
    if (!dice_.oneIn(4)) jumpClock();
    note("foreground");
    driver_.foreground();
}

void Monkey::jumpClock() {
    // The limit is drawn first and then a step within it, so short jumps outnumber long ones; the
    // clock goes back one time in four.
    const int seconds = dice_.between(1, dice_.among({60, 300, kHour, 5 * kHour, 5 * kHour, kYear}));
    const int step = dice_.oneIn(4) ? -seconds : seconds;
    note("clock %d", step);
    driver_.moveClock(step);
}

void Monkey::idle() {
    wait(dice_.between(kSecond, 5 * kSecond));
}

// Entries listed twice are twice as likely: back 1 in 5, a code and going away 2 in 5 each.
void Monkey::interrupt() {
    (this->*dice_.among({&Monkey::pressBack, &Monkey::sendCode, &Monkey::sendCode, &Monkey::goAway,
                         &Monkey::goAway}))();
}

// The game's short guards and delays last from 0.1 to 0.5 seconds.
void Monkey::pause() {
    // One time in five the limit itself is 0, so the next action follows with no pause at all.
    wait(dice_.between(0, dice_.among({0, 3, 15, 15, 35})));
}

// --- Aiming

std::vector<Node*> Monkey::all(const Look& look) {
    Node* scene = engine::scenes().running();
    return scene ? seenIn(*scene, look) : std::vector<Node*>{};
}

Vec2 Monkey::anywhere() {
    const engine::Size canvas = engine::canvasSize();
    // Reaches 10 past each edge, so touches outside the canvas occur too.
    return {float(dice_.between(-10, int(canvas.width) + 10)),
            float(dice_.between(-10, int(canvas.height) + 10))};
}

Vec2 Monkey::onOneOf(const std::vector<Node*>& nodes) {
    return nodes.empty() ? anywhere() : dice_.among(nodes)->boxOnCanvas().centre();
}

// Of the frontmost popup or screen, so that the monkey gets on. It mostly spares the one that quits.
Vec2 Monkey::onFrontButton() {
    std::vector<Node*> buttons = all(liveButton());
    if (!dice_.oneIn(100))
        std::erase_if(
            buttons, [](const Node* button) { return hosts::pictureOf(*button) == "Vynres/VynYESCoff.png"; });
    if (buttons.empty()) return anywhere();

    const Node* holder = buttons.back();
    // Climbs until the holder's grandparent is the scene. For scene, layer, popup, box, button it
    // goes from the button over the box to the popup, and buttons outside that popup are dropped.
    // A button right on the layer is its own holder and stays alone.
    while (holder->parent()->parent() != engine::scenes().running() && holder->parent()->parent())
        holder = holder->parent();
    const auto isElsewhere = [holder](const Node* button) {
        return button != holder && !button->isInside(*holder);
    };
    std::erase_if(buttons, isElsewhere);
    return onOneOf(buttons);
}

// --- The finger and the clock

void Monkey::tap(Vec2 point) {
    note("tap %.0f %.0f", point.x, point.y);
    driver_.tap(point);
}

void Monkey::slide(const std::vector<Vec2>& path) {
    // The path must not be empty. Its first point is sent twice, as down and as the first move.
    touch(TouchPhase::Began, path.front());
    for (const Vec2 point : path) {
        touch(TouchPhase::Moved, point);
        wait(dice_.between(0, 2));
    }
    touch(TouchPhase::Ended, path.back());
}

void Monkey::touch(TouchPhase phase, Vec2 point) {
    const char* verb = phase == TouchPhase::Began ? "down" : phase == TouchPhase::Moved ? "move" : "up";
    note("%s %.0f %.0f", verb, point.x, point.y);
    driver_.touch(phase, point);
}

void Monkey::wait(int frames) {
    if (frames > 0) note("wait %.3f", double(frames) / kSecond);
    for (; frames > 0; --frames) driver_.runFrame();
}

}  // namespace play
