// News from the maker: two texts, and banners for three other games. The cross closes it with code 2.
#pragma once

#include "game/toolkit/QBBasePopup.h"

namespace game {

class UpdateInfoPopup : public QBBasePopup {
public:
    static Handle<UpdateInfoPopup> create() { return make<UpdateInfoPopup>(); }
    UpdateInfoPopup();

    // Picks the page of banner 1, 2 or 3; any other number means the first. Nothing opens it.
    static std::string_view transStore(int banner);
};

}  // namespace game
