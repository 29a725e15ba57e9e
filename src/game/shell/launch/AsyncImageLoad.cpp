/*
 * Works through a fixed list of atlas names with one load in flight at a time. startLoad rewinds
 * the index, loadNext advances it, and didLoadTexture registers the frames before asking for the
 * next. The index must not change while a load runs, since it also names the frame list of the
 * picture that arrives. The end listener has to be set before startLoad.
 */
#include "game/shell/launch/AsyncImageLoad.h"

#include <cstdlib>

namespace game {
namespace {

void giveUp(std::string_view file) {
    host().showMessageBox("Velloquin", formatted("Cannot load %s. Please install the game again.", file));
    Engine::current().end(EXIT_FAILURE);
}

}  // namespace

void AsyncImageLoad::startLoad() {
    count_ = initLoadTexture();
    // One before the first atlas, because loadNext increments before it compares.
    index_ = -1;
    loadNext();
}

int AsyncImageLoad::initLoadTexture() {
    atlases_ = {"tex_chara_esa",     "tex_ui_main",       "tex_ui_bonus",      "tex_ui_other",
                "tex_ui_promo",      "tex_chara_mini01",  "tex_chara_large01", "tex_chara_large02",
                "tex_chara_story01", "tex_chara_story02", "tex_chara_story03"};
    return int(atlases_.size());
}

void AsyncImageLoad::loadNext() {
    if (++index_ < count_) {
        loadTextureAsync();
    } else {
        loadEnd();
    }
}

void AsyncImageLoad::loadTextureAsync() {
    const std::string file = atlases_[index_] + ".pvr.ccz";
    logLine("loadTextureAsync[%d][%s]", index_, file);
    textures().loadInBackground(file,
                                [loader = WeakHandle<AsyncImageLoad>(handleTo(*this))](const Picture& atlas) {
                                    // If the layer has gone by the time the picture arrives, the
                                    // chain just stops. Otherwise the locked handle keeps the
                                    // loader alive through the call, during which the end listener
                                    // in InitScene removes it from the scene.
                                    if (const auto alive = loader.lock()) alive->didLoadTexture(atlas);
                                });
}

void AsyncImageLoad::didLoadTexture(const Picture& atlas) {
    if (!atlas) return giveUp(atlas.name);
    const std::string frameList = atlases_[index_] + ".plist";
    logLine("didLoadTexture[%d][%s]", index_, frameList);
    if (!textures().addFrames(frameList, atlas)) return giveUp(frameList);
    loadNext();
}

void AsyncImageLoad::loadEnd() {
    if (endListener_) endListener_();
}

}  // namespace game
