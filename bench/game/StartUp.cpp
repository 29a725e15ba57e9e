// From the launch of a fresh install to the title's prompt, in real time.
#include "Measurements.h"
#include "Sitting.h"

namespace bench {
namespace {

constexpr double kFixedWaitSeconds = 4;  // The splash and the loading screen.

double worstOf(const std::vector<Frame>& frames) {
    return std::ranges::max(frames, {}, &Frame::whole).whole.count();
}

}  // namespace

void measureStartUp(const std::string& language, Report& report) {
    const auto start = Clock::now();
    Sitting sitting(language);
    const std::vector<Frame> loading = sitting.runUntil(play::ofClass("TitleLayer"));
    const std::chrono::duration<double> toTitle = Clock::now() - start;
    const std::vector<Frame> title = sitting.runUntil(play::anyText().in(play::ofClass("TitleLayer")));

    report.heading("Start-up");
    report.add({"time to the title", toTitle.count(), "s", kFixedWaitSeconds + 0.3, "4 s are fixed waits"});
    report.add({"launch and first frame", loading.front().whole.count(), "ms", 50});
    report.add({"worst frame after it",
                std::max(worstOf({loading.begin() + 1, loading.end()}), worstOf(title)), "ms", 50});
}

}  // namespace bench
