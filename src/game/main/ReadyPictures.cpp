#include "game/main/ReadyPictures.h"

#include "game/main/menus/BackLayer.h"

namespace game {
namespace {

// The other help pages are asked for when the help opens, which is soon enough.
constexpr const char* kAtEveryStage[] = {"pop_talk01.png",    "pop_talk02.png", "popup_m.png",
                                         "popup_s.png",       "popup_l.png",    "popup_l_item.png",
                                         "bg_talk_front.png", "help_01.png"};

}  // namespace

std::vector<Picture> readyPicturesFor(int stage) {
    std::vector<Picture> pictures;
    for (const auto side : {BackLayer::Type::Back, BackLayer::Type::Front}) {
        pictures.push_back(textures().file(BackLayer::getFileName(side, stage)));
    }
    for (const char* name : kAtEveryStage) pictures.push_back(textures().file(name));
    return pictures;
}

}  // namespace game
