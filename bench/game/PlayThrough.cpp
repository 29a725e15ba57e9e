// A plain player's first game, drawn throughout: the opening, the help, every stage with its stories, talks
// and evolution, the fork and an ending; then each popup of the main screen, and a replay.
#include <sys/resource.h>

#include "Measurements.h"
#include "Sitting.h"
#include "engine/core/Format.h"
#include "engine/graphics/TextureCache.h"

namespace bench {
namespace {

using engine::formatted;

constexpr Milliseconds kFrameBudget{16};
constexpr std::size_t kWorstShown = 3;
constexpr int kOpeningEntry = 100;  // In the data book.

// The worst few frames by one measure, and what was on the screen.
class WorstFrames {
public:
    void add(Milliseconds time, const Frame& frame) {
        // The list has a fixed length and is sorted longest first, so the last entry is the one to
        // beat. With 40, 30 and 20 ms in it, 25 replaces 20, while another 20 is dropped. The
        // screen is described only for a frame that gets in, which spares the others the search
        // through the scene.
        if (time <= worst_.back().time) return;
        worst_.back() = {time, formatted("%s; update %.1f ms", describeScreen(), frame.update.count())};
        std::ranges::sort(worst_, std::greater(), &Moment::time);
    }

    void addTo(Report& report, std::string_view what, std::optional<double> target) const {
        for (const Moment& moment : worst_) {
            // The exchanges leave the label and the target to the first row alone, so one bad
            // stretch is not judged three times.
            report.add({std::exchange(what, "  and the next"), moment.time.count(), "ms",
                        std::exchange(target, {}), moment.screen});
        }
    }

private:
    struct Moment {
        Milliseconds time{};
        std::string screen;
    };

    std::vector<Moment> worst_{kWorstShown};
};

class FrameRecord {
public:
    void add(const Frame& frame) {
        // These frames count only towards their own maximum. They stay out of the median, the late
        // count and both lists.
        if (frame.changesScene) {
            worstOfSceneChanges_ = std::max(worstOfSceneChanges_, frame.whole);
            return;
        }
        times_.push_back(frame.whole);
        longest_.add(frame.whole, frame);
        // Ranked apart from the longest, since a frame can take long by waiting while this thread
        // does little.
        busiest_.add(frame.ownWork, frame);
    }

    void addTo(Report& report) const {
        // A frame of exactly 16 ms is not late.
        const auto late =
            std::ranges::count_if(times_, [](Milliseconds time) { return time > kFrameBudget; });
        report.add({"median frame",
                    median(times_).count(),
                    "ms",
                    {},
                    formatted("of %d, with %d over the target", times_.size(), late)});
        longest_.addTo(report, "worst frame outside scene changes", kFrameBudget.count());
        busiest_.addTo(report, "most work on the game's own thread", {});
        report.add({"worst frame of a scene change", worstOfSceneChanges_.count(), "ms"});
    }

private:
    std::vector<Milliseconds> times_;
    WorstFrames longest_;
    WorstFrames busiest_;
    Milliseconds worstOfSceneChanges_{};
};

void tryEveryButton(Sitting& sitting, play::Player& player, const std::function<void()>& onFrame) {
    // The centres are copied before the first touch, because the nodes may be gone once a button
    // has changed the screen.
    std::vector<engine::Vec2> buttons;
    for (const engine::Node* button : seen(play::anyButton() && play::withPicture("main_ui_*"))) {
        buttons.push_back(button->boxOnCanvas().centre());
    }
    for (const engine::Vec2 button : buttons) {
        // Half a second of frames follows the press and another half the release, all of them
        // drawn and recorded through onFrame.
        for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
            sitting.driver().touch(phase, button);
            for (int frame = 0; frame < hosts::Driver::kFramesPerSecond / 2; ++frame) {
                sitting.driver().runFrame();
                onFrame();
            }
        }
        // Back to the main screen, or the next centre would be touched on whatever this button
        // opened.
        player.returnToPlay();
    }
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes, so 286720 becomes 280.
    return double(usage.ru_maxrss) / 1024;
}

}  // namespace

void measurePlayThrough(const std::string& language, Report& report) {
    Sitting sitting(language);
    // These frames, the launch among them, are dropped: recording starts at the title.
    sitting.runUntil(play::anyText().in(play::ofClass("TitleLayer")));

    FrameRecord record;
    // The player has the driver run each frame, so this only draws and records it. Calling
    // runFrame here would advance the game twice.
    const auto onFrame = [&] {
        record.add(sitting.drawFrame());
        // The game may hurry, but not while another thread is working for it.
        if (engine::textures().isPreparing()) sitting.keepRealTime();
    };
    play::Player player(sitting.driver(), {.onFrame = onFrame});
    player.returnToPlay();
    player.playToEnding(1);
    tryEveryButton(sitting, player, onFrame);
    player.startReplay(kOpeningEntry);
    player.goOnUntil(play::ofClass("DatabookLayer"));
    player.returnToPlay();

    report.heading("A play-through");
    record.addTo(report);
    report.add({"peak memory", peakMegabytes(), "MB", 280, "with Mesa's software GL"});
}

}  // namespace bench
