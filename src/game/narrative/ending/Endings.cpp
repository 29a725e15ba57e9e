/*
 * Counts reached endings and makes an ending's two sprites. Callers number endings from 1, while
 * the save and BG_ENDINGS count from 0.
 */
#include "game/narrative/ending/Endings.h"

#include "game/toolkit/Screens.h"

namespace game {

int countCompleteEndings(int first, int last) {
    int count = 0;
    // Both ends are included; a `first` above `last` gives 0.
    for (int ending = first; ending <= last; ++ending) count += gdm().isCharaComplete(ending - 1);
    return count;
}

Handle<Sprite> createEndingBackground(int ending) {
    return QBUI::createSprite(BG_ENDINGS[ending - 1], canvasCentre());
}

Handle<Sprite> createEndingPicture(int ending) {
    // Ending 3 uses end_03.png.
    auto picture = QBUI::createSprite(formatted("end_%02d.png", ending), canvasCentre());
    picture->setOpacity(0);
    return picture;
}

}  // namespace game
