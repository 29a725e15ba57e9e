#include "BuildSettings.h"
#include "Fuzzer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;

// The bytes as an atlas's pixels, as a loose picture, and as a frame list whose frames are then drawn.
void fuzz(std::string_view bytes) {
    if (const auto atlas = openAtlas(bytes, {game::TEP1, game::TEP2, game::TEP3, game::TEP4}))
        (void)atlas->unpack();
    (void)decodePng(bytes);
    const auto list = readFrameList(bytes);
    if (!list) return;

    support::FakeHost& host = fuzzedHost();
    host.assets.write("frames", bytes);
    Engine engine(host);
    textures().addFrames("frames", Picture::whole(make<Texture>(Image(16, 16))));
    for (const AtlasFrame& frame : list->frames) {
        engine.capture(*Sprite::create(textures().frame(frame.name)), {0, 0, 8, 8});
    }
}
