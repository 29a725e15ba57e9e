// The two programs as a shell meets them: options, bad input, signals and exit codes.
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/core/Format.h"
#include "hosts/common/GameFolders.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// SDL's offscreen driver stands in for a display.
const std::string kWindow = "SDL_VIDEODRIVER=offscreen " VELLOQUIN_PROGRAM;
const std::string kDriver = VELLOQUIN_DRIVER;

// An exitCode below zero is the signal that killed the program, negated.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// start launches a command and finish waits for it and collects its output; run does both, and a
// test that must act meanwhile calls the two itself. Input and output lie in a second folder, so
// home holds nothing but what the test and the program put there.
class Programs : public testing::Test {
protected:
    // In a folder of its own, which is also its home, with no display, speakers or session bus.
    pid_t start(const std::string& command, std::string_view input = "") {
        streams.write("in", input);
        // exec makes the program take the shell's place, so the pid returned is its own and a
        // signal sent to it does not stop at a shell. Assignments at the head of the command, as
        // in kWindow, are read by env after its -u options, so they hold.
        std::string line = engine::formatted(
            "cd '%s' && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=none "
            "DBUS_SESSION_BUS_ADDRESS=disabled: XDG_DATA_HOME=\"$PWD/data\" %s <'%s' >'%s' 2>'%s'",
            home.path(), command, streams.path("in"), streams.path("out"), streams.path("err"));
        std::string shell = "sh";
        std::string flag = "-c";
        // The argument list must hold writable strings and end with a null pointer, hence the
        // local copies.
        char* arguments[] = {shell.data(), flag.data(), line.data(), nullptr};
        pid_t child = 0;
        EXPECT_EQ(posix_spawnp(&child, "sh", nullptr, nullptr, arguments, environ), 0);
        return child;
    }

    Outcome finish(pid_t child) {
        int status = 0;
        // Waiting first means that the output files are complete when they are read.
        waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), streams.read("out"),
                streams.read("err")};
    }

    Outcome run(const std::string& command, std::string_view input = "") {
        return finish(start(command, input));
    }

    bool appears(const std::string& file) {
        // Up to a minute, in steps of 10 ms, so a slow machine does not fail the test and a fast
        // one hardly waits.
        for (int tries = 0; tries < 6000 && !home.has(file); ++tries) std::this_thread::sleep_for(10ms);
        return home.has(file);
    }

    support::TempFolder home;
    support::TempFolder streams;
};

TEST_F(Programs, HelpAndVersionNeedNoDisplayAndNoSaveFolder) {
    for (const std::string program : {VELLOQUIN_PROGRAM, VELLOQUIN_DRIVER}) {
        const Outcome help = run(program + " --help");
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_THAT(help.out, HasSubstr("--save-dir"));
        const Outcome version = run(program + " --version");
        EXPECT_EQ(version.exitCode, 0);
        // The whole output has to match, so nothing may stand before or after the one line.
        EXPECT_THAT(version.out, testing::MatchesRegex("velloquin[-a-z]* [0-9.]+\n"));
    }
}

TEST_F(Programs, BadInputGivesOneClearLineAndChangesNothing) {
    // Held to the end of the test, which makes this folder one that a running game has claimed.
    const auto claim = hosts::SaveFolderClaim::take(home.path("taken"));
    // A plain file, so file/saves below cannot be made into a folder.
    home.write("file", "");

    std::vector<std::pair<std::string, const char*>> cases{
        {VELLOQUIN_PROGRAM, "display"},
        {"DISPLAY=:31999 " VELLOQUIN_PROGRAM, "display"},
        {kWindow + " --clock 5", "--clock"},
        {kDriver, "--save-dir"},
        {kDriver + " --save-dir new --clock soon", "--clock"},
        {kDriver + " --save-dir new --clock nan", "--clock"},
    };
    // Both programs get the same bad options after a good save folder. That folder, new, must
    // still not exist afterwards.
    for (const std::string& program : {kWindow + " --save-dir new ", kDriver + " --save-dir new "}) {
        for (const auto& [options, named] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"--frobnicate", "--frobnicate"},
                 {"--size 540", "--size"},
                 {"--size 0x960", "--size"},
                 {"--size 540x99999999999", "--size"},
                 {"--language tlh", "tlh"},
                 {"--assets nowhere", "nowhere"},
                 {"--save-dir ''", "--save-dir"},
                 {"--save-dir file/saves", "file/saves"},
                 {"--save-dir /proc", "/proc"},
                 {"--save-dir taken", "already running"}}) {
            cases.emplace_back(program + options, named);
        }
    }
    for (const auto& [command, named] : cases) {
        SCOPED_TRACE(command);
        const Outcome outcome = run(command);
        // Above zero rules out success and also death by a signal, which is negative here.
        EXPECT_GT(outcome.exitCode, 0);
        EXPECT_EQ(outcome.out, "");
        EXPECT_THAT(outcome.err, HasSubstr(named));
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
        // The two entries are taken and file, made above; a third would be something a refused
        // start left behind.
        EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(home.path()), {}), 2);
    }
}

TEST_F(Programs, ASignalEndsTheWindowQuietlyAfterItHasSaved) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // The last round's files would satisfy the wait below before the new game has started.
        std::filesystem::remove_all(home.path("data"));
        const pid_t game = start(kWindow + " --size 90x160");
        EXPECT_TRUE(appears("data/velloquin/KV_data_game"));
        // Removed while the game runs, so finding it again at the end shows that it was saved on
        // the way out.
        std::filesystem::remove(home.path("data/velloquin/KV_data_sub"));
        kill(game, signal);

        const Outcome outcome = finish(game);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.out + outcome.err, "");
        EXPECT_TRUE(home.has("data/velloquin/KV_data_sub"));
    }
}

TEST_F(Programs, TheDriverAnswersEveryLineAndLogsOnlyWhenAsked) {
    // Three lines: one ending in a carriage return, one empty, and a last one with no line end.
    // All three are answered, the empty one with an error.
    const Outcome quiet = run(kDriver + " --save-dir saves", "wait 0.5\r\n\nback");
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.out, "{\"ok\":true}\n{\"ok\":false,\"error\":\"no command\"}\n{\"ok\":true}\n");
    EXPECT_EQ(quiet.err, "");

    const Outcome verbose = run(kDriver + " --save-dir saves --verbose", "wait 0.5\n");
    EXPECT_EQ(verbose.out, "{\"ok\":true}\n");
    EXPECT_THAT(verbose.err, HasSubstr("LoadDB"));
}

TEST_F(Programs, AGameThatCannotLoadItsAtlasesEndsWithAFailure) {
    // Writing a file makes the folder, so the assets path exists and the failure comes from
    // loading, not from the option.
    home.write("bare/readme", "");
    const Outcome outcome = run(kDriver + " --save-dir saves --assets bare", "wait 5\neffects\n");
    EXPECT_GT(outcome.exitCode, 0);
    EXPECT_THAT(outcome.out, testing::ContainsRegex(R"("message":"[^"]*\.pvr\.ccz)"));
}

}  // namespace
