// The data book's list: a row for the opening, for each stage's three events, for the fork and for each
// ending. A tap on what has been reached replays it.
#pragma once

#include "game/narrative/databook/DatabookEntry.h"
#include "game/toolkit/Taps.h"

namespace game {

class DatabookScrollview : public Layer {
public:
    static Handle<DatabookScrollview> create() { return make<DatabookScrollview>(); }
    DatabookScrollview();

private:
    void initScroll();
    void createButtonOpening(Vec2 position);
    void createButtonStageStory(int stage, int event, Vec2 position);
    void createButtonFork(Vec2 position);
    void createButtonEnding(int index, Vec2 position);
    void addButton(const DatabookEntry& entry, Vec2 position, std::function<void()> removeMark);
    static void transDatabookScene(const DatabookEntry& entry);

    void checkShowNew();
    void setNew(int tag);
    void removeNew(int tag);
    void removeNew(const DatabookEntry& entry);
    void removeOPNew() { removeNew(DatabookEntry::opening()); }
    void removeStageNew(int stage, int event) { removeNew(DatabookEntry::stageStory(stage, event)); }
    void removeForkNew() { removeNew(DatabookEntry::fork()); }
    void removeENDNew(int index) { removeNew(DatabookEntry::ending(index)); }

    TapGuard guard_{*this, 0.5f};
    Node* rows_ = nullptr;
};

}  // namespace game
