// An engine with a save store that a test can start again, as the next run would.
#pragma once

#include "game/data/GameDM.h"
#include "game/data/ParamLoader.h"
#include "game/data/Services.h"
#include "support/EngineTest.h"

namespace game {

class DataTest : public support::EngineTest {
protected:
    ~DataTest() override {
        services() = {};
        ParamLoader::dropCaches();
    }

    void launch() {
        saveStore_ = GameDM::create();
        services().saveStore = saveStore_.get();
    }

private:
    engine::Handle<GameDM> saveStore_;
};

}  // namespace game
