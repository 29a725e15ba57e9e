#include "game/main/menus/BackLayer.h"

#include "game/data/ParamLoader.h"

namespace game {
namespace {

constexpr Slot kPicture{.z = 0, .tag = 10};

}  // namespace

void BackLayer::init(Type type, int stage) {
    setBackLayer(getFileName(type, stage), kPicture, PictureSource::File);
}

// The sprite takes the new picture's size, since the stage before may have had no picture at all.
void BackLayer::replaceBg(Type type, int stage) {
    child<Sprite>(kPicture.tag)->setPicture(QBUI::loadPicture(getFileName(type, stage), PictureSource::File));
}

std::string BackLayer::getFileName(Type type, int stage) {
    const auto key = type == Type::Front ? KEY_STAGE_PARAM::Foreground : KEY_STAGE_PARAM::Background;
    const std::string stem = ParamLoader::getStageParam(key, stage);
    return stem.empty() ? stem : stem + ".png";
}

}  // namespace game
