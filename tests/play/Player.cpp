/*
 * Plays by looking at the scene, picking a button and touching its place. The heart is goOnUntil,
 * which tests a condition and, while it fails, has goOn press the button that wayOn picks, or just
 * wait. Errands begin something with a touch and mostly leave it to that loop to find the way back
 * to play. All touches go through slide and all frames through wait, so the hooks in the habits
 * see them there.
 */
#include "play/Player.h"

#include <stdexcept>

#include "game/data/ParamLoader.h"
#include "hosts/drive/NodeFacts.h"
#include "play/Landmarks.h"

namespace play {
namespace {

using namespace std::chrono_literals;
using engine::Node;
using engine::TouchPhase;
using engine::Vec2;

constexpr int kSecond = hosts::Driver::kFramesPerSecond;
constexpr int kBetweenTaps = kSecond / 4;  // Just outlasts the text box's guard.
// Each step waits a quarter of a second, so the player gives up after about 150 seconds of game
// time.
constexpr int kMostSteps = 600;
// With three hours before each meal, this allows 125 days on the game's clock.
constexpr int kMostMeals = 1000;

// The buttons that lead on whatever the player's habits.
const std::vector<Look>& plainWaysOn() {
    // A button need fit only one of these, and their order gives no priority: wayOn chooses by
    // what lies in front.
    static const std::vector<Look> ways{
        withPicture("pb_btn_right.png"),
        withPicture("talk_02.png"),
        kCross,
        withPicture("Vynres/VynADCloseoff.png"),
        withPicture("Vynres/VynNESCoff.png"),
        withPicture("btn_l_on.png").in(ofClass("LeadClearPopup")),
        withPicture("btn_s_on.png").tagged(1).in(ofClass("ForkConfirmPopup")),
        withText("閉じる").in(ofClass("Debug*Layer")),
    };
    return ways;
}

Vec2 centreOf(const Node& node) {
    return node.boxOnCanvas().centre();
}

}  // namespace

bool Player::isPlaying() {
    // The help shows no button while a page turns.
    if (engine::scenes().isChanging() || sees(ofClass("HelpPop"))) return false;
    const auto buttons = all(kDataBookButton);
    // The data book button still counts as seen when a popup covers it, so play is running only if
    // there is also no way on to press.
    return !buttons.empty() && hosts::enabledOf(*buttons.front()) == true && !wayOn();
}

// --- Going on

void Player::goOnUntil(const Look& look) {
    goOnUntil(look.description, [&] { return sees(look); });
}

void Player::goOnUntilGone(const Look& look) {
    goOnUntil(look.description + " to go", [&] { return !sees(look); });
}

void Player::returnToPlay() {
    goOnUntil("running play", [&] { return isPlaying(); });
}

void Player::goOnUntil(const std::string& what, const std::function<bool()>& holds) {
    // The condition is tested before the first step, so nothing is touched if it holds already.
    for (int step = 0; !holds(); ++step) {
        if (step == kMostSteps) giveUp("Went on in vain for " + what);
        goOn();
    }
}

void Player::goOn() {
    if (const Node* button = wayOn()) {
        tap(centreOf(*button));
    } else if (sees(ofClass("TitleLayer")) || sees(ofClass("EndingController"))) {
        tap(engine::canvasCentre());
    }
    wait(kBetweenTaps);
}

// The frontmost, since popups lie over one another.
const Node* Player::wayOn() {
    const auto buttons = all(anyButton());
    const auto found =
        std::find_if(buttons.rbegin(), buttons.rend(), [&](const Node* button) { return isWayOn(*button); });
    return found == buttons.rend() ? nullptr : *found;
}

// In the first three holders the habits alone decide, and the plain ways on are not consulted. A
// forkAnswer of 1 means the button with tag 2.
bool Player::isWayOn(const Node& button) {
    const auto isIn = [&](const char* holder) { return anything().in(ofClass(holder)).fits(button); };
    if (isIn("TalkQAPop")) return hosts::textOf(button) == chosenTalkAnswer();
    if (isIn("ForkQAPop")) return button.tag() == habits_.forkAnswer + 1;
    if (isIn("TalkFront")) return button.tag() == (habits_.keepsTalking ? 1 : 2);
    return std::ranges::any_of(plainWaysOn(), [&](const Look& way) { return way.fits(button); });
}

// The answers are shuffled, so the player has to know the talk by its words.
std::string Player::chosenTalkAnswer() {
    std::vector<std::string> shown;
    for (const Node* node : all(anyText().in(ofClass("TalkQAPop")))) shown.push_back(*hosts::textOf(*node));
    const auto isShown = [&](const std::string& text) { return std::ranges::count(shown, text) > 0; };
    for (const auto& talk : game::ParamLoader::getTalkQAParamAll()) {
        const auto texts = game::ParamLoader::getTalkQAText(talk.talk);
        // A talk is recognised when all its texts are on the screen. Answers start at index 1, so
        // talkAnswer serves as the index unchanged.
        if (std::ranges::all_of(texts, isShown)) return texts.at(habits_.talkAnswer);
    }
    giveUp("The question is in no table");
}

// --- Errands

void Player::stayAway(std::chrono::seconds time) {
    // The clock moves while the game is in the background, so the game meets the whole absence at
    // once on its return. Three hours arrive here as 10800 seconds.
    driver_.background();
    driver_.moveClock(time.count());
    driver_.foreground();
    wait(kBetweenTaps);
}

void Player::feed() {
    // Food may lie under a button, so each is reached by a slide from the bare wall above Quin.
    const Vec2 wall = engine::canvasCentre() + Vec2{0, 420};
    // The places are gathered before the first slide, since eating changes the nodes on the
    // screen. Y grows upwards, so the test keeps only what is below the middle.
    std::vector<Vec2> lying;
    for (const Node* food : all(withPicture("esa_*"))) {
        if (centreOf(*food).y < engine::canvasCentre().y) lying.push_back(centreOf(*food));
    }
    for (const Vec2 point : lying) slide(wall, point, 1);
    wait(2 * kSecond);  // For the last of it to reach the gauge, and the gauge to answer.
}

void Player::talk() {
    tap(kTalkButton);
    if (!sees(ofClass("TalkController"))) giveUp("No talk began");
    returnToPlay();
}

void Player::playToEnding(int ending) {
    // Endings 1 to 4 give fork answers 1, 1, 2, 2 and talk answers 1, 2, 1, 3. Odd endings are the
    // good ones.
    const bool good = ending % 2 == 1;
    habits_.forkAnswer = (ending + 1) / 2;
    habits_.talkAnswer = good ? 1 : habits_.forkAnswer + 1;
    habits_.keepsTalking = true;

    const std::string firstRoom = room();
    std::string talkedIn = firstRoom;
    for (int meal = 0; meal < kMostMeals; ++meal) {
        stayAway(3h);
        // The exchange stores the present room and returns the one before, so a talk is held once
        // on entering each new room. Both start as the first room, where no talk is held.
        if (std::exchange(talkedIn, room()) != room()) talk();
        feed();
        returnToPlay();
        // talkedIn still names the room in which this meal began. If that was another room and
        // play now runs in the first one, the round is complete.
        if (room() == firstRoom && talkedIn != firstRoom) return;
    }
    giveUp("Fed in vain for an ending");
}

void Player::playEveryEnding() {
    returnToPlay();
    for (int ending = 1; ending <= 4; ++ending) playToEnding(ending);
}

std::string Player::room() {
    const auto rooms = all(withPicture("bg_main_??.png"));
    if (rooms.empty()) giveUp("There is no room");
    return *hosts::pictureOf(*rooms.front());
}

void Player::startReplay(int tag) {
    if (!sees(ofClass("DatabookPopup"))) tap(kDataBookButton);
    const Look entry = anyButton().tagged(tag).in(ofClass("DatabookScrollview"));
    // An entry that only peeks into the scroll window counts as seen, yet its centre, where the
    // tap will go, may lie outside.
    const auto isWithinReach = [&] {
        const auto found = all(entry);
        return !found.empty() && found.front()->isHitBy(centreOf(*found.front()));
    };
    const Vec2 low = engine::canvasCentre() - Vec2{0, 450};
    const Vec2 high = engine::canvasCentre() + Vec2{0, 450};
    wait(kSecond);
    // The first drag goes up and the second back down, each followed by a second for the list to
    // settle.
    for (const auto& [from, to] : {std::pair{low, high}, std::pair{high, low}}) {
        if (isWithinReach()) break;
        slide(from, to, kSecond / 2);
        wait(kSecond);
    }
    tap(entry);
}

// --- The finger and the eyes

std::vector<Node*> Player::all(const Look& look) {
    Node* scene = engine::scenes().running();
    return scene ? seenIn(*scene, look) : std::vector<Node*>{};
}

void Player::tap(const Look& look) {
    const auto found = all(look);
    if (found.empty()) giveUp("Cannot see " + look.description);
    // seenIn lists back to front, so the last one found is the frontmost.
    tap(centreOf(*found.back()));
}

void Player::tap(Vec2 point) {
    if (habits_.beforeTap) habits_.beforeTap();
    slide(point, point, 1);
}

void Player::slide(Vec2 from, Vec2 to, int frames) {
    driver_.touch(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // The last fraction is 1, so the finger arrives exactly at the end point. A tap has equal
        // ends and sends no move at all, only a touch held for one frame.
        if (from != to) driver_.touch(TouchPhase::Moved, lerp(from, to, float(frame) / frames));
        wait(1);
    }
    driver_.touch(TouchPhase::Ended, to);
}

void Player::wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        driver_.runFrame();
        if (habits_.onFrame) habits_.onFrame();
    }
}

// Never returns, which is why chosenTalkAnswer can end with it. Without a running scene the
// outline is left empty.
void Player::giveUp(const std::string& what) {
    const Node* scene = engine::scenes().running();
    throw std::runtime_error(what + ". On the screen:\n" + (scene ? outlineOf(*scene) : ""));
}

}  // namespace play
