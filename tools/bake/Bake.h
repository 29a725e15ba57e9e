// Everything that content/ becomes.
#pragma once

#include "bake/Oven.h"
#include "engine/graphics/AtlasFile.h"

namespace bake {

Report bakeContent(const Path& content, const engine::TextureKey& key, const OvenSettings& settings);

}  // namespace bake
