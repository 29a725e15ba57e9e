// The engine, as the game's code uses it.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/ClockTime.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace game {
using namespace engine;
}  // namespace game
