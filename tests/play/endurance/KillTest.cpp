// Whatever has been saved stays saved, however the process dies and whatever becomes of the disk.
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "engine/core/Format.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"
#include "game/data/Constants.h"
#include "play/endurance/Endurance.h"

namespace play {
namespace {

constexpr int kKillsPerGame = 5;
constexpr int kFramesToTheTitle = 300;
constexpr int kMostFramesOfPlay = 2500;

// What a player has earned, as the main save file has it.
struct Earned {
    int stage = 0;
    int endings = 0;
    // Slots 0 and 1 hold UnlockForK and UnlockTalk, and stage n sits at n + 1, hence two more than
    // STAGE_ALL.
    std::array<int, game::STAGE_ALL + 2> unlocks{};

    static Earned in(const support::TempFolder& folder) {
        const auto map = engine::readPropertyList(folder.read("KV_data_main"));
        // An unreadable file counts as an empty map here; whether it can be read is checked by
        // expectEveryFileWhole.
        const engine::Value file = map ? *map : engine::Value::Map{};
        Earned earned{file.at("CharaStageNow").asInt(),
                      file.at("CharaComplete").asInt(),
                      {file.at("UnlockForK").asInt(), file.at("UnlockTalk").asInt()}};
        for (int stage = 1; stage <= game::STAGE_ALL; ++stage)
            earned.unlocks[stage + 1] = file.at(engine::formatted("UnlockStory%02d", stage)).asInt();
        return earned;
    }

    bool keeps(const Earned& earlier) const {
        // No bit once set may be lost: from 0b011, 0b111 passes and 0b101 fails.
        const auto keepsBits = [](int now, int before) { return (now & before) == before; };
        // The stage may fall in this case alone: from beyond STAGE_NORMAL back to 1, with an
        // ending on record.
        const bool beganAgain = earlier.stage > game::STAGE_NORMAL && stage == 1 && endings != 0;
        return (stage >= earlier.stage || beganAgain) && keepsBits(endings, earlier.endings) &&
               std::ranges::equal(unlocks, earlier.unlocks, keepsBits);
    }
};

// No file can grow beyond this: a write stops short there, and the next one raises SIGXFSZ.
void limitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves, and never above the hard one, so it can be raised again in the
    // same process.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

// --- Ways for this process to get a SIGKILL from the kernel, with no help from the game

void dieSoon(Dice& dice) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // Up to 20 milliseconds; 0 is left out because it would disarm the timer.
    const itimerspec delay{.it_value = {.tv_nsec = dice.between(1, 20'000'000)}};
    timer_t timer{};
    timer_create(CLOCK_MONOTONIC, &event, &timer);
    timer_settime(timer, 0, &delay, nullptr);
}

// The game often writes several files in a row; this comes just after one is closed or renamed, or inside
// the next.
void dieWhileSaving(const std::string& folder, Dice& dice) {
    // Static because a signal handler is a plain function and cannot capture anything.
    static int stepsLeft;
    static rlim_t bytesIntoTheNext;
    stepsLeft = dice.between(1, 12);
    bytesIntoTheNext = dice.oneIn(3) ? 0 : dice.between(1, 300);

    std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
    std::signal(SIGIO, [](int) {
        // Signals that arrive together may merge, so this counts signals rather than files. Past 0
        // it goes negative and does not fire again.
        if (--stepsLeft != 0) return;
        if (bytesIntoTheNext == 0) raise(SIGKILL);
        limitFileSize(bytesIntoTheNext);
    });
    const int watcher = inotify_init1(0);
    inotify_add_watch(watcher, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
    // SIGIO goes to the descriptor's owner, so the owner is set before O_ASYNC turns the signals
    // on.
    fcntl(watcher, F_SETOWN, getpid());
    fcntl(watcher, F_SETFL, O_ASYNC);
}

// lastSeen_ lies in a shared mapping, so what the child wrote outlives its death. Earned must
// therefore hold plain values: a pointer into the child's memory would mean nothing to the parent.
class Kills : public Endurance {
protected:
    ~Kills() override { munmap(&lastSeen_, sizeof(Earned)); }

    [[noreturn]] void playUntilKilled(Dice dice);
    void expectEveryFileWhole();

    // Shared with the process that dies.
    Earned& lastSeen_ = *static_cast<Earned*>(
        mmap(nullptr, sizeof(Earned), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

void Kills::playUntilKilled(Dice dice) {
    const auto lightTheFuse = [&] {
        dice.oneIn(3) ? dieSoon(dice) : dieWhileSaving(saveFolder().path(), dice);
    };
    // One life in eight has its fuse lit before the launch, the others between frames 300 and
    // 2800. watch counts from 1, so it never meets a fatal frame of 0 and does not light a second
    // fuse.
    const int fatalFrame = dice.oneIn(8) ? 0 : kFramesToTheTitle + dice.between(0, kMostFramesOfPlay);
    int frame = 0;
    const auto watch = [&] {
        if (++frame == fatalFrame) lightTheFuse();
        // If the fuse finds too few saves to act on, this ends the life 2500 frames later, as the
        // test waits for a SIGKILL.
        if (frame == fatalFrame + kMostFramesOfPlay) raise(SIGKILL);
        if (frame % 10 != 0) return;
        const Earned now = Earned::in(saveFolder());
        // Compares before it overwrites: what has once been read from the disk must be in each
        // later reading, in this life and the next.
        require(now.keeps(lastSeen_), "what was saved stays saved");
        lastSeen_ = now;
    };

    if (fatalFrame == 0) lightTheFuse();
    launch({.language = ""});
    if (dice.oneIn(2)) engine::files().writeSavesInBackground();  // As in the window.
    for (Player plain = player({.forkAnswer = dice.between(1, 2), .onFrame = watch});;) {
        plain.returnToPlay();
        plain.stayAway(3h);
        if (dice.oneIn(5) && isEnabled(kTalkButton) && saved("TalkEvent") > 0) plain.talk();
        plain.feed();
    }
}

void Kills::expectEveryFileWhole() {
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(saveFolder().path())) {
        // A leftover .tmp is a write that was cut off, so it may be incomplete.
        if (file.extension() == ".tmp") continue;
        EXPECT_FALSE(file.has_extension()) << "The game had to set aside " << file;
        EXPECT_TRUE(engine::readPropertyList(saveFolder().read(file.filename().string()))) << file;
    }
}

TEST_F(Kills, AtAnyMomentLoseNothingThatWasSaved) {
    const int games = setting("VELLOQUIN_KILLS", 10) / kKillsPerGame;
    int inMidWrite = 0;
    for (int seed = firstSeed(); seed < firstSeed() + games; ++seed) {
        SCOPED_TRACE("VELLOQUIN_SEED=" + std::to_string(seed));
        Dice dice(seed);
        const Start start = somewhereIn(dice.among({0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 8, 9, 9}), dice);
        // Not in this process: a launch leaves a thread looking for fonts, which a fork would lack.
        ASSERT_EXIT((writeSaves(start), raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
        lastSeen_ = Earned::in(saveFolder());
        for (int life = 0; life < kKillsPerGame; ++life) {
            // The child's draws do not move the parent's dice, so without a new seed here the
            // lives of a game would all draw alike.
            const Dice own(dice.between(0, INT_MAX));
            const auto began = std::filesystem::file_time_type::clock::now();
            EXPECT_EXIT(playUntilKilled(own), testing::KilledBySignal(SIGKILL), "");
            expectEveryFileWhole();
            EXPECT_TRUE(Earned::in(saveFolder()).keeps(lastSeen_)) << saveFolder().read("KV_data_main");
            // A .tmp from an earlier life is older than began and is not counted twice.
            for (const auto& file : std::filesystem::directory_iterator(saveFolder().path()))
                inMidWrite += file.path().extension() == ".tmp" && file.last_write_time() > began;
        }
    }
    std::cout << games * kKillsPerGame << " kills, " << inMidWrite << " of them in the middle of a write\n";
}

class FullDisk : public Endurance {
protected:
    // The disk has room for the start of a file, but for no whole one.
    void withTheDiskFull(const std::function<void()>& play) {
        struct Filled {
            Filled() { limitFileSize(100); }
            ~Filled() { limitFileSize(RLIM_INFINITY); }
        } filled;
        // Once ignored, the signal no longer kills: the write fails with an error that the game
        // has to cope with.
        std::signal(SIGXFSZ, SIG_IGN);
        play();
    }
};

TEST_F(FullDisk, KeepsTheOldSavesWhilePlayGoesOnAndTheNextSaveCatchesUp) {
    // One short of the 600 that ends stage 2, so feeding soon brings stage 3.
    startAt(
        {.stage = 2, .experience = 599, .gems = 42, .saves = {{"UnlockStoryNow", 0b111}, {"FoodNormal", 1}}});
    const auto files = [&] {
        std::map<std::string, std::string> contents;
        for (const std::filesystem::path& file : std::filesystem::directory_iterator(saveFolder().path()))
            contents[file.filename()] = saveFolder().read(file.filename().string());
        return contents;
    };
    // The game ends first, so that no later save slips in between this snapshot and the full disk.
    kill();
    const auto before = files();

    withTheDiskFull([&] {
        restart(1h);
        provePlayable();
    });
    EXPECT_TRUE(sees(withPicture("bg_main_03.png")));
    EXPECT_EQ(files(), before);

    // With room again, further play writes the stage 3 that so far was only in memory.
    provePlayable();
    EXPECT_EQ(saved("CharaStageNow"), 3);
    EXPECT_EQ(saved("UnlockStory03") & 1, 1);
    EXPECT_EQ(saved("ItemGem"), 42);
}

TEST_F(FullDisk, DoesNotStopAFirstPlay) {
    withTheDiskFull([&] {
        launch();
        provePlayable();
    });
    EXPECT_TRUE(std::filesystem::is_empty(saveFolder().path()));
}

}  // namespace
}  // namespace play
