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
constexpr int kFrames = 600;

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
    Milliseconds update{}, whole{}, bare{};
    int drawCalls = 0;
    std::vector<std::size_t> allocations(kFrames);
    for (std::size_t& allocated : allocations) {
        const std::size_t before = allocationsSoFar();
        const Frame frame = sitting.runFrame();
        allocated = allocationsSoFar() - before;
        update += frame.update / kFrames;
        whole += frame.whole / kFrames;
        drawCalls = std::max(drawCalls, frame.drawn.drawCalls);
        bare += bareLoop.drawFrame() / kFrames;
    }
    std::ranges::sort(allocations);

    using engine::formatted;
    report.heading(formatted("Main screen, %d foods", floor.foods));
    report.add({"building it", building.count(), "ms", 50});
    report.add({"update", update.count() * 1000, "us", floor.updateMicroseconds});
    report.add({"frame", whole.count(), "ms", bare.count(), "the target is a bare SDL loop's"});
    report.add(
        {"draw calls", double(drawCalls), "", 30, formatted("the bare loop makes %d", bareLoop.drawCalls())});
    report.add({"allocations in a quiet frame", double(allocations[kFrames / 2]), "", 0,
                formatted("%d of %d frames make none", std::ranges::count(allocations, 0u), kFrames)});
}

}  // namespace

void measureMainScreen(const std::string& language, Report& report) {
    for (const Floor& floor : kFloors) measureFloor(language, floor, report);
}

}  // namespace bench
