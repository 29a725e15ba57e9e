// The developers' menu: shortcuts that edit the save, a checker for the tables, and the way to the debug log.
// The main screen leads here only in a build with DEBUG_BTN_MAIN.
#pragma once

#include "game/toolkit/QBBaseLayer.h"

namespace game {

class DebugLayer : public QBBaseLayer {
public:
    static constexpr Slot kBackLayer{.z = 1, .tag = 1901};
    static constexpr int kContentZ = 10;

    static Handle<DebugLayer> create() { return make<DebugLayer>(); }
    DebugLayer();

    // Unlocks every story event, every ending and the fork.
    static void setDBComp();
    void showWarning(std::string_view message);
    // Runs the five checks below, and shows what they found in the host's message box.
    void checkParam();

    // Each looks at the current language's tables, and returns a line for every problem; nothing for none.
    static std::string checkTalk();
    static std::string checkStory();
    static std::string checkOP();
    static std::string checkEND();
    static std::string checkFork();

private:
    void initMenu();
};

}  // namespace game
