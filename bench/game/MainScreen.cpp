// The main screen left alone, with food lying on the floor.
#include "Allocations.h"
#include "BareLoop.h"
#include "Measurements.h"
#include "engine/core/Format.h"
#include "game/data/GameDM.h"
#include "game/data/Services.h"

namespace bench {
namespace {

constexpr int kWarmUpFrames = 200;  // The software driver compiles its shaders in the first ones.
constexpr std::size_t kFrames = 600;

struct Floor {
    int foods;
    double updateMicroseconds;  // The target.
};
constexpr Floor kFloors[] = {{20, 50}, {300, 500}};

// Returns how long the touch on the title took, which builds the screen.
Milliseconds enterMainScreen(Sitting& sitting, int foods) {
    hosts::Driver& driver = sitting.driver();
    while (seen(play::anyText().in(play::ofClass("TitleLayer"))).empty()) sitting.runFrame();
    game::gdm().setInitPlayBit(1);  // Past the opening.
    game::gdm().setFoodNormal(foods);

    driver.tap(engine::canvasCentre());
    const Milliseconds building = sitting.drawFrame().update;
    play::Player(driver, {.onFrame = [&] { sitting.drawFrame(); }}).returnToPlay();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) sitting.runFrame();
    return building;
}

void measureFloor(const std::string& language, const Floor& floor, Report& report) {
    Sitting sitting(language);
    const Milliseconds building = enterMainScreen(sitting, floor.foods);
    BareLoop bareLoop(sitting.surface());
    for (int frame = 0; frame < kWarmUpFrames; ++frame) bareLoop.drawFrame();

    // Turn and turn about, so that both meet the same load.
    std::vector<Milliseconds> updates, frames, bareFrames;
    std::vector<std::size_t> allocations;
    int drawCalls = 0;
    while (frames.size() < kFrames) {
        const std::size_t before = allocationsSoFar();
        const Frame frame = sitting.runFrame();
        allocations.push_back(allocationsSoFar() - before);
        updates.push_back(frame.update);
        frames.push_back(frame.whole);
        drawCalls = std::max(drawCalls, frame.drawn.drawCalls);
        bareFrames.push_back(bareLoop.drawFrame());
    }

    using engine::formatted;
    report.heading(formatted("Main screen, %d foods", floor.foods));
    report.add({"building it", building.count(), "ms", 50});
    report.add({"median update", median(updates).count() * 1000, "us", floor.updateMicroseconds});
    report.add({"median frame", median(frames).count(), "ms", median(bareFrames).count(),
                "the target is a bare SDL loop's"});
    report.add(
        {"draw calls", double(drawCalls), "", 30, formatted("the bare loop makes %d", bareLoop.drawCalls())});
    report.add({"allocations in a quiet frame", double(median(allocations)), "", 0,
                formatted("%d of %d frames make none", std::ranges::count(allocations, 0u), kFrames)});
}

}  // namespace

void measureMainScreen(const std::string& language, Report& report) {
    for (const Floor& floor : kFloors) measureFloor(language, floor, report);
}

}  // namespace bench
