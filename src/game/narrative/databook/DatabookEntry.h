// One scene of the data book, and what the save says about it.
#pragma once

#include "game/narrative/databook/DatabookLayer.h"

namespace game {

struct DatabookEntry {
    using Type = DatabookLayer::DATA_TYPE;

    static DatabookEntry opening() { return {Type::Opening}; }
    static DatabookEntry fork() { return {Type::Fork}; }
    // Here events and endings count from 0, as they do in the save.
    static DatabookEntry stageStory(int stage, int event) { return {Type::Stage, stage, event + 1}; }
    static DatabookEntry ending(int index) { return {Type::Ending, 0, index + 1}; }
    // In the order of the list.
    static std::vector<DatabookEntry> all();

    // Of its button in the list.
    int tag() const;
    // The fork and the endings keep theirs secret until they have been reached.
    std::string title() const;
    bool isUnlocked() const;
    bool isNew() const;
    // Also saves.
    void markAsRead() const;

    Type type = Type::Opening;
    int stage = 0;
    int number = 0;
};

}  // namespace game
