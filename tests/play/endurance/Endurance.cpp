/*
 * Provides random starting saves, bouts of play in a child process, and a proof that a plain
 * player can still get on. somewhereIn draws a start, letTheMonkeyLoose plays at random with
 * restarts, and provePlayable feeds until food has fallen, the gauge has moved and the story has
 * gone on. Checks on the running game go through require, which throws, so the first failure ends
 * the bout. Draws come from the Dice handed in, so adding or moving one changes the game that a
 * seed gives.
 */
#include "play/endurance/Endurance.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "game/data/Progress.h"
#include "game/main/MainLayer.h"
#include "game/main/bonus/BonusLayer.h"
#include "game/main/popups/EvolutionPop.h"
#include "game/narrative/databook/DatabookLayer.h"
#include "game/narrative/player/ScenePlayer.h"
#include "play/endurance/Monkey.h"

namespace play {
namespace {

using game::gdm;

constexpr int kStageExperience[] = {360, 600, 900, 1200, 1560, 1980, 2460, 3000, 3000};
constexpr int kMostMeals = 60;
constexpr unsigned kSecondsUntilHung = 550;

template <class T>
T* childOfKind(const Node* parent) {
    if (!parent) return nullptr;
    for (const auto& child : parent->children()) {
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
    }
    return nullptr;
}

// A story, a talk, the fork, either half of an evolution, or bonus time.
bool takesTheScreenOver(const engine::Handle<Node>& node) {
    // Any direct child of the main layer with this tag counts as taking over, so no unrelated
    // child may use it.
    constexpr int kWhiteOutTag = 20;
    return dynamic_cast<game::ScenePlayer*>(node.get()) || dynamic_cast<game::EvolutionPop*>(node.get()) ||
           dynamic_cast<game::BonusLayer*>(node.get()) || node->tag() == kWhiteOutTag;
}

auto placeInTheStory() {
    return std::pair{gdm().getCharaStageNow(), gdm().getUnlockStoryNowStageBit()};
}

}  // namespace

int Endurance::setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : fallback;
}

void Endurance::expectToSurvive(const std::function<void()>& bout) {
    const auto runAndExit = [&] {
        // SIGALRM ends a hung child by its default action, and a death by signal is not the exit
        // code 0 expected below.
        alarm(kSecondsUntilHung);
        bout();
        require(effects().missing.empty(),
                "every asset is there: " + testing::PrintToString(effects().missing));
        kill();
        // The parent cannot see the child's failed expectations, so HasFailure turns them into
        // exit code 1.
        std::exit(HasFailure());  // Under the sanitizers, this looks for leaks.
    };
    EXPECT_EXIT(runAndExit(), testing::ExitedWithCode(0), "");
}

Start Endurance::somewhereIn(int stage, Dice& dice) {
    Start start{.stage = std::max(stage, 1),
                .emotion = dice.among({0, 6999, 7000, 10000}),
                .gems = dice.among({0, 3, 30, 30, 9999}),
                .language = dice.among({"en", "ja", "zh-Hans", "zh-Hant", "ko"}),
                .size = dice.among<engine::Size>({{540, 960}, {360, 800}, {600, 800}}),
                .firstPlay = stage == 0};
    // A first play must leave before stage 0 is used to form the index stage - 1.
    if (start.firstPlay) return start;

    const int thirds = dice.among({1, 2, 3, 3, 3});
    // In whole numbers: stage 2 with one third gives 600 * 33 / 100 = 198, with two 396, with
    // three the full 600. The lowest case, 360 * 33 / 100 = 118 less 100, still leaves 18.
    const int mark = kStageExperience[stage - 1] * (thirds == 3 ? 100 : 33 * thirds) / 100;
    start.experience = mark - dice.among({1, 1, 30, 100});
    // Sets one bit for each third, so 3 gives 0b111; one time in five only the first bit is set,
    // whatever the experience.
    start.saves = {{"UnlockStoryNow", dice.oneIn(5) ? 1 : (1 << thirds) - 1},
                   {"UnlockTalk", stage > 1 || thirds > 1},
                   {"UnlockForK", stage > game::STAGE_NORMAL},
                   {"CharaComplete", dice.among({0, 0, 0b0101, 0b1110, 0b0111, 0b11111})},
                   {"FoodNormal", dice.among({0, 5, 20, 20, 20, 60})},
                   {"FoodSpecial", dice.between(0, 3)},
                   {"TalkEvent", dice.between(0, 3)}};
    for (int earlier = 1; earlier < stage; ++earlier)
        start.saves[engine::formatted("UnlockStory%02d", earlier)] = 0b111;
    return start;
}

void Endurance::paint() {
    engine::Painter painter;
    painter.begin(engine::Rect::of(engine::canvasSize()), driver().engine().viewport());
    painter.paint(scene());
}

void Endurance::letTheMonkeyLoose(int actions, Dice& dice, const std::function<void()>& afterEach) {
    for (int action = 0; action < actions; ++action) {
        Monkey(driver(), dice).act();
        requireOneThingAtATime();
        if (afterEach) afterEach();
        if (action == actions - 1) wait(0.1s);  // For a last code to arrive.
        // The dice are not thrown once the game has ended, as it is then restarted in any case.
        if (!hasEnded() && !dice.oneIn(4000)) continue;

        const std::chrono::seconds later(dice.among({0, 600, 100'000, -100'000}));
        std::cerr << "(restart, " << later.count() << " seconds later)\n";
        restart(later);
    }
}

void Endurance::requireOneThingAtATime() {
    const Node* running = engine::scenes().running();
    if (!engine::scenes().isChanging() && childOfKind<game::MainLayer>(engine::scenes().previous()))
        require(childOfKind<game::DatabookLayer>(running), "only a replay lies over the main screen");

    if (const auto* main = childOfKind<game::MainLayer>(running)) {
        const auto open = std::ranges::count_if(main->children(), takesTheScreenOver);
        // isPlaying adds 1 when true: play alone makes 1 and passes, play with a story open makes
        // 2 and fails, and neither makes 0, which passes.
        require(open + main->isPlaying() <= 1,
                "play, a story, a talk, the fork and an evolution never overlap");
    }
}

void Endurance::provePlayable() {
    std::cerr << "(a plain player takes over)\n";
    Player plain = player({.beforeTap = [this] { requireOneThingAtATime(); }});
    // A reward's notice may still be on its way.
    plain.returnToPlay();
    wait(1s);
    plain.returnToPlay();
    for (const char* part : {"chara_mini_*", "main_ui_gage_EXP.png", "main_ui_gage_emo.png"})
        require(sees(withPicture(part)), std::string("play shows ") + part);
    require(music().starts_with("bgm_main_"), "the stage's music plays, and not " + music());

    const auto firstPlace = placeInTheStory();
    bool fell = false, fed = false, movedOn = false;
    for (int meal = 0; !(fell && fed && movedOn); ++meal) {
        // The three goals may be met in different rounds; when the meals run out, the message
        // names the first still open.
        require(meal < kMostMeals, !fell ? "food falls" : !fed ? "the gauge moves" : "the story goes on");
        if (fell) plain.stayAway(1h);
        const int experience = gdm().getExp();
        plain.feed();
        plain.returnToPlay();
        fed |= gdm().getExp() != experience;
        movedOn |= placeInTheStory() != firstPlace;
        // Once food has been seen to fall, the short circuit spares the long wait in foodFalls.
        fell = fell || foodFalls();
    }
}

std::string Endurance::music() {
    const auto& heard = effects().sounds;
    // Searches back from the newest sound for a looped one, so single effects played since do not
    // hide the music.
    const auto latest = std::ranges::find(heard.rbegin(), heard.rend(), true, &hosts::Effects::Sound::loop);
    return latest == heard.rend() ? "" : latest->file;
}

bool Endurance::foodFalls() {
    const Look food = withPicture("esa_*");
    const int before = count(food);
    wait(Seconds(game::SEC_ESA_FALL_TIME + 1));
    return count(food) > before;
}

void Endurance::require(bool holds, std::string_view what) {
    if (!holds)
        throw std::runtime_error(
            engine::formatted("It does not hold that %s. On the screen:\n%s", what, screen()));
}

}  // namespace play
