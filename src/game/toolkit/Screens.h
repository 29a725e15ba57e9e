// What nearly every screen's .cpp file needs.
#pragma once

#include "game/data/GameDM.h"
#include "game/data/ParamLoader.h"
#include "game/data/Services.h"
#include "game/toolkit/AudioEnginePX.h"
#include "game/toolkit/Motions.h"
#include "game/toolkit/ParticleController.h"
#include "game/toolkit/QBUI.h"
#include "game/toolkit/QBUtil.h"
#include "game/toolkit/Taps.h"

namespace game {

inline std::string text(KEY_TEXT key) {
    return ParamLoader::getParamText(key);
}

// For a text that follows or holds a count.
inline std::string text(KEY_TEXT key, int count) {
    return ParamLoader::getParamTextForCount(key, count);
}

// A point given from the canvas's centre, which is how the screens are laid out.
inline Vec2 fromCentre(float x, float y) {
    return canvasCentre() + Vec2{x, y};
}

// Loops a stage's music of that kind; nothing when the table names none.
inline void playStageMusic(KEY_STAGE_PARAM kind, int stage) {
    const std::string stem = ParamLoader::getStageParam(kind, stage);
    if (!stem.empty()) gam().playBGMKV(formatted("%s.mp3", stem), true);
}

}  // namespace game
