// Threads that the program does not own, a Java machine's, go on answering while the process's exit handlers
// run. What they reach must outlive those handlers; the sanitized build sees it when it does not.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "support/FakeHost.h"

namespace engine {
namespace {

constexpr int kAnsweringThreads = 4;

[[noreturn]] void exitWhileThreadsAnswer(Host& host) {
    const Engine engine(host);  // Exiting leaves it as it is.
    // A sink that holds memory of its own, as a real one does.
    setLogSink([kept = std::string(64, '.')](std::string_view line) {
        if (line.size() > kept.size()) std::abort();
    });
    std::atomic<int> answering = 0;
    for (int thread = 0; thread < kAnsweringThreads; ++thread) {
        std::thread([&answering] {
            ++answering;
            for (;;) {
                Engine::handOver([] {});
                logLine("an answer");
            }
        }).detach();
    }
    while (answering < kAnsweringThreads) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::exit(EXIT_SUCCESS);
}

TEST(Exit, ThreadsMayHandWorkOverAndLogWhileTheProcessExits) {
    support::FakeHost host;
    EXPECT_EXIT(exitWhileThreadsAnswer(host), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
}  // namespace engine
