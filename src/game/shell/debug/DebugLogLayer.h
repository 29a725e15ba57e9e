// Lists the checkpoints that the story and the talks left in the debug log. Empty without DEBUG_LOG_ENABLED.
#pragma once

#include "game/toolkit/QBBaseLayer.h"

namespace game {

class DebugLogLayer : public QBBaseLayer {
public:
    static Handle<DebugLogLayer> create() { return make<DebugLogLayer>(); }
    DebugLogLayer();

private:
    void initBackLayer();
    void initScroll();
    void initMenu();
};

}  // namespace game
