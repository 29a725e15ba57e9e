/*
 * Lists the data book's entries and answers for each one from the save: its title, whether it is
 * unlocked and whether it is new. The answers are looked up at each call, so they follow the save.
 * Stages and numbers count from 1, while the save's calls take the number from 0, hence the
 * repeated subtraction.
 */
#include "game/narrative/databook/DatabookEntry.h"

#include "game/narrative/ending/Endings.h"
#include "game/toolkit/Screens.h"

namespace game {
namespace {

constexpr int kOpeningTag = 100;
constexpr int kFirstEndingTag = 200;
constexpr int kForkTag = 300;
// The stages come last because theirs is the largest group and can grow upwards without meeting
// another range.
constexpr int kFirstStageTag = 400;

}  // namespace

std::vector<DatabookEntry> DatabookEntry::all() {
    std::vector entries{opening()};
    for (int stage = 1; stage <= STAGE_ALL; ++stage) {
        for (int event = 0; event < STAGE_STORY_NUM; ++event) entries.push_back(stageStory(stage, event));
    }
    entries.push_back(fork());
    // The bound is exclusive, so kFinalEnding itself is not listed.
    for (int index = 0; index < kFinalEnding; ++index) entries.push_back(ending(index));
    return entries;
}

int DatabookEntry::tag() const {
    // With 5 stories to a stage, story 3 of stage 2 gets 400 + 5 + 2 = 407.
    if (type == Type::Stage) return kFirstStageTag + (stage - 1) * STAGE_STORY_NUM + number - 1;
    if (type == Type::Ending) return kFirstEndingTag + number - 1;
    return type == Type::Fork ? kForkTag : kOpeningTag;
}

std::string DatabookEntry::title() const {
    if (type == Type::Opening) return text(KEY_TEXT::OpeningTitle);
    // Comes before the lock check, so a locked story still shows its number, such as 02-03.
    if (type == Type::Stage) return formatted("%02d-%02d", stage, number);
    if (!isUnlocked()) return TXT_LIST_NO_TITLE;
    if (type == Type::Fork) return text(KEY_TEXT::ForkTitle);
    // Relies on the ending titles standing in KEY_TEXT one after another: ending 3 is two places
    // after Ending1Title.
    return text(static_cast<KEY_TEXT>(static_cast<int>(KEY_TEXT::Ending1Title) + number - 1));
}

bool DatabookEntry::isUnlocked() const {
    if (type == Type::Stage) return gdm().isUnlockStory(stage, number - 1);
    if (type == Type::Ending) return gdm().isCharaComplete(number - 1);
    return type == Type::Opening || gdm().isUnlockFork();
}

bool DatabookEntry::isNew() const {
    if (type == Type::Stage) return gdm().isDataStoryNew(stage, number - 1);
    if (type == Type::Ending) return gdm().isDataCompleteNew(number - 1);
    return type == Type::Fork ? gdm().isDataForkNew() : gdm().isDataOpeningNew();
}

void DatabookEntry::markAsRead() const {
    // Spares a save when an entry already read is opened again.
    if (!isNew()) return;
    if (type == Type::Opening) gdm().setDataOpeningNew(false);
    if (type == Type::Stage) gdm().setDataStoryNew(stage, number - 1, false);
    if (type == Type::Ending) gdm().setDataCompleteNew(number - 1, false);
    if (type == Type::Fork) gdm().setDataForkNew(false);
    gdm().saveGameData();
}

}  // namespace game
