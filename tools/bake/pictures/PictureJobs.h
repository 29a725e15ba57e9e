// art/loose/X.svg becomes X.png, and art/atlas/NAME/X.svg becomes the frame "X.png" of the atlas NAME.
#pragma once

#include <array>
#include <string_view>

#include "bake/Job.h"
#include "engine/graphics/AtlasFile.h"

namespace bake {

// The game loads every one of these, so each is written even while its folder is empty.
constexpr auto kAtlasNames = std::to_array<std::string_view>({
    "tex_chara_esa",
    "tex_ui_main",
    "tex_ui_bonus",
    "tex_ui_other",
    "tex_ui_promo",
    "tex_chara_mini01",
    "tex_chara_large01",
    "tex_chara_large02",
    "tex_chara_story01",
    "tex_chara_story02",
    "tex_chara_story03",
});

void addPictureJobs(const Path& art, const engine::TextureKey& key, Jobs& jobs);

// All the atlases stay in memory for the whole game, so together they have a limit.
Result<> checkAtlasBudget(const Path& assets);

}  // namespace bake
