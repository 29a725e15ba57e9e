// An engine with the real assets and the shared services, but none of the game's screens.
#pragma once

#include <gmock/gmock.h>

#include "game/toolkit/Screens.h"
#include "support/EngineTest.h"

namespace game {

struct HostWithAssets : support::FakeHost {
    HostWithAssets() { assetsPath = VELLOQUIN_ASSETS; }
};

template <class SomeHost>
class ToolkitTestOn : public support::EngineTestOn<SomeHost> {
protected:
    ToolkitTestOn() {
        // The members below are built before this body runs, so both pointers are valid. They are
        // plain pointers: the fixture keeps the ownership.
        services() = {.saveStore = saveStore_.get(), .audio = audio_.get()};
        audio_->loadVolume();
        textures().setKey({TEP1, TEP2, TEP3, TEP4});
    }
    ~ToolkitTestOn() override {
        // The scenes go first, while the services they may use still exist. The pointers are
        // cleared next, before the members they point to are destroyed after this body.
        this->engine.dropScenes();
        services() = {};
        ParamLoader::dropCaches();
    }

    static void loadAtlases(std::initializer_list<std::string> names) {
        for (const std::string& name : names) textures().addFrames(name + ".plist");
    }

private:
    Handle<GameDM> saveStore_ = GameDM::create();
    Handle<AudioEnginePX> audio_ = AudioEnginePX::create();
};

using ToolkitTest = ToolkitTestOn<HostWithAssets>;

}  // namespace game
