// What a frame of the engine costs, drawn to completion at 540x960, and what it leaves undone.
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "BuildSettings.h"
#include "engine/Engine.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "hosts/common/Surface.h"
#include "support/FakeHost.h"

namespace {

using namespace engine;

// Gives the engine the renderer of an offscreen surface. The size it reports is that surface's
// own, so the viewport fits the pixels drawn.
struct DrawingHost : support::FakeHost {
    DrawingHost() {
        assetsPath = VELLOQUIN_ASSETS;
        surface = {540, 960};
    }
    SDL_Renderer* openRenderer() override { return (*target)->renderer(); }

    hosts::Surface::Opened target = hosts::Surface::openOffscreen({540, 960});
};

void frames(benchmark::State& state, void (*build)(Scene&)) {
    // Declared before the engine so that it is destroyed after it, as the engine draws through
    // this host's renderer.
    DrawingHost host;
    Engine engine(host);
    // The same shape as the surface: 540 / 751.5 and 960 / 1336 are both about 0.7186, so the
    // canvas fills it without bars.
    engine.setCanvasSize({751.5f, 1336});
    textures().setKey({game::TEP1, game::TEP2, game::TEP3, game::TEP4});
    textures().addFrames("tex_chara_esa.plist");
    const auto scene = Scene::create();
    build(*scene);
    scenes().push(scene);

    DrawStats stats;
    const auto frame = [&] {
        engine.advance(1.0f / 60);
        stats = engine.draw();
        (*host.target)->finish();
    };
    // The software driver compiles its shaders in the first frames, and allocates for that.
    for (int warmUp = 0; warmUp < 100; ++warmUp) frame();

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto _ : state) {
        const std::size_t before = bench::allocationsSoFar();
        frame();
        allocations += bench::allocationsSoFar() - before;
    }
    // Draw calls and quads are those of the last frame, but allocations are the sum over all the
    // timed frames, without the warm-up.
    state.counters = {
        {"draw_calls", stats.drawCalls}, {"quads", stats.quads}, {"allocations", double(allocations)}};
}

void addMovingFoods(Node& parent) {
    for (int i = 0; i < 2000; ++i) {
        Sprite& food =
            parent.add(Sprite::create(textures().frame("esa_0" + std::to_string(1 + i % 9) + ".png")));
        // Forty columns by fifty rows: the last home is at 39 * 18 = 702 and 49 * 26 = 1274,
        // inside the canvas.
        const Vec2 home{float(i % 40) * 18, float(i / 40) * 26};
        food.setPosition(home);
        food.setScale(0.25f);
        // The move ends at the exact home, so the foods stay in motion for the whole run without
        // drifting.
        food.run(forever(sequence(jumpTo(0.5f, home + Vec2{20, 0}, 10), moveTo(0.5f, home))));
    }
}

void movingSprites(Scene& scene) {
    addMovingFoods(scene);
}

void hiddenSprites(Scene& scene) {
    addMovingFoods(scene);
    scene.setVisible(false);
}

void spritesOffTheCanvas(Scene& scene) {
    addMovingFoods(scene);
    // The leftmost home lands at x = 5000, far beyond the canvas width of 751.5.
    scene.setPosition({5000, 0});
}

void addCentred(Scene& scene, std::string_view file) {
    scene.add(Sprite::create(textures().file(file))).setPosition(canvasCentre());
}

void opaquePicture(Scene& scene) {
    addCentred(scene, "bg_main_01.png");
}

void opaquePictureBlended(Scene& scene) {
    opaquePicture(scene);
    scene.children().front()->setOpacity(254);
}

void mostlyClearPicture(Scene& scene) {
    addCentred(scene, "bg_main_01_front.png");
}

void labelSetToTheSameText(Scene& scene) {
    Label& label = scene.add(Label::create("", {.size = 25, .box = {420, 224}}));
    label.setPosition(canvasCentre());
    // The first call, during the warm-up, replaces the empty text. Each later one passes the text
    // that the label already has.
    label.scheduleEveryFrame(
        "text", [&label](float) { label.setText("A star the size of a teacup falls through the dome."); });
}

// Real time, because processor time would leave out waiting for work done on the driver's other
// threads.
#define FRAMES_OF(scene) BENCHMARK_CAPTURE(frames, scene, scene)->Unit(benchmark::kMillisecond)->UseRealTime()
FRAMES_OF(movingSprites);
FRAMES_OF(hiddenSprites);
FRAMES_OF(spritesOffTheCanvas);
FRAMES_OF(opaquePicture);
FRAMES_OF(opaquePictureBlended);
FRAMES_OF(mostlyClearPicture);
FRAMES_OF(labelSetToTheSameText);

}  // namespace
