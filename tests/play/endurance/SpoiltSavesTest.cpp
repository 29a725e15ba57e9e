// Saves that parse, but hold what the game would never write.
#include <filesystem>
#include <iostream>

#include "engine/storage/PropertyList.h"
#include "game/data/Constants.h"
#include "play/endurance/Endurance.h"

namespace play {
namespace {

using engine::Value;

struct Oddity {
    const char* name;
    Value value;  // Null for a missing key.
};

// The numbers outgrow one width after another: Greatest is 2^31 - 1, so one more overflows 32
// bits, while Huge and HugelyNegative do not fit 64 bits either. HugeReal and NotANumber are
// stored as reals, not as text, and no integer type can hold them.
const Oddity kOddities[] = {
    {"Missing", {}},
    {"Greatest", "2147483647"},
    {"Huge", "99999999999999999999999999999999999999999999"},
    {"HugeReal", 1e300},
    {"MinusOne", "-1"},
    {"HugelyNegative", "-99999999999999999999"},
    {"Words", "%s%n plenty"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN()},
    {"AList", Value::List{1, "2"}},
};

// GoogleTest finds this by its name and the type of its argument, and then shows a failing
// parameter by the oddity's name instead of its raw bytes.
void PrintTo(const Oddity& oddity, std::ostream* out) {
    *out << oddity.name;
}

// The parameter is the oddity under test. Each test first calls spoil(), while the game is not yet
// running, and then playOn(), which launches the game on those saves.
class SpoiltSaves : public Endurance, public testing::WithParamInterface<Oddity> {
protected:
    // Gives each key of each file the oddity chosen for it, if any.
    void spoil(Start start, const std::function<const Oddity*(const std::string& key)>& choose);
    void openEveryPopup();
    void playOn(Dice& dice);
};

void SpoiltSaves::spoil(Start start, const std::function<const Oddity*(const std::string&)>& choose) {
    // Only keys that a file already holds can be spoilt below, so the start times and timers are
    // put into the store before the saves are written.
    for (const char* key : {"GameTime", "InfoCharaStartTime", "SideButtonStartTime", "ItemStartTime",
                            "TalkStartTime", "ExpStartTime"})
        start.store[key] = 1;
    for (int timer = 1; timer <= game::QBTIMER_NO_AD_CHARA; ++timer)
        start.store["TimeNo" + std::to_string(timer)] = int(kFirstEvening);
    writeSaves(start);

    // Reads back what writeSaves() has just written, so each of these files must exist by now as a
    // property list.
    for (const char* file : {"KV_data_main", "KV_data_sub", "KV_data_game", "key_value_store"}) {
        const Value::Map sound = *engine::readPropertyList(saveFolder().read(file));
        Value::Map spoilt;
        for (const auto& [key, value] : sound) {
            const Oddity* oddity = choose(key);
            // Tells in the log which keys were spoilt and how, since the choice may be random.
            if (oddity) std::cerr << '(' << key << ": " << oddity->name << ")\n";
            // Without an oddity the key keeps its sound value. A null oddity leaves the key out of
            // the new map, and any other oddity takes the value's place.
            if (!oddity || !oddity->value.isNull()) spoilt[key] = oddity ? oddity->value : value;
        }
        saveFolder().write(file, engine::writePropertyList(spoilt));
    }
}

void SpoiltSaves::openEveryPopup() {
    const std::pair<const char*, const char*> popups[] = {
        {game::CUSTOM_EVENT_MENU_MAIN_HELP, "HelpPop"},
        {game::CUSTOM_EVENT_MENU_MAIN_SETTING, "SettingPop"},
        {game::CUSTOM_EVENT_MENU_MAIN_SHOP, "ItemPop"},
        {game::CUSTOM_EVENT_MENU_MAIN_DATA, "DatabookPopup"},
        {game::CUSTOM_EVENT_MENU_MAIN_SC, "UpdateInfoPopup"},
        {game::CUSTOM_EVENT_POP_SHOP_OPEN, "ShopPopup"},
        {game::CUSTOM_EVENT_POP_EMOATT_OPEN, "EmoAttentionPop"},
        {game::CUSTOM_EVENT_MOVIE_COMPLETE_AD_CHARA, "GetPop"},
        {game::CUSTOM_EVENT_MENU_MAIN_TALK, "TalkController"},
    };
    // The popup is painted as well as opened, so that drawing meets the odd values too. Going back
    // to play afterwards gives the next event the same place to start from.
    const auto open = [&](const char* event, const char* popup) {
        post(event);
        wait(0.5s);
        require(sees(ofClass(popup)), std::string(popup) + " opens");
        paint();
        player().returnToPlay();
    };
    for (const auto& [event, popup] : popups) open(event, popup);

    // The refills are offered only for an empty stock.
    for (int used = 0; used < game::MAX_TALK_EVENT_NUM; ++used) post(game::CUSTOM_EVENT_TALK_MENU_USE_TALK);
    open(game::CUSTOM_EVENT_CHECK_POP_TALKCOUNT_RECOVER_OPEN, "TalkCountRecoverPop");
    // Uses up the special food through its button, one tap for each that a full stock holds,
    // before the refill is asked for.
    for (int used = 0; used < game::MAX_FOOD_SPECIAL; ++used) {
        tap(kSpecialFoodButton);
        player().returnToPlay();
        wait(1s);
    }
    open(game::CUSTOM_EVENT_CHECK_POP_EXPL_RECOVER_OPEN, "ExpLRecoverPop");
}

// The popups come before the monkey, so that each is opened at least once whatever the dice say,
// and before random actions change more of the saved values.
void SpoiltSaves::playOn(Dice& dice) {
    launch({.language = ""});
    player().returnToPlay();
    openEveryPopup();
    letTheMonkeyLoose(100, dice);
    provePlayable();
}

// A spoilt version number resets the saves, which would hide all the rest.
TEST_P(SpoiltSaves, InEveryKeyLeaveTheGamePlayable) {
    expectToSurvive([&] {
        Dice dice(firstSeed());
        spoil({}, [](const std::string& key) { return key == "DBVersion" ? nullptr : &GetParam(); });
        playOn(dice);
    });
}

// Some of the keys, so that sound ones lead to the screens that read the odd ones: the endings', say.
TEST_P(SpoiltSaves, AmongSoundKeysAndOtherOdditiesLeaveTheGamePlayable) {
    const int kinds = std::size(kOddities);
    // The setting is shared among the nine oddities: 90 gives each of them ten seeds, and 0 still
    // gives one.
    const int saves = std::max(setting("VELLOQUIN_SPOILT_SAVES", 0) / kinds, 1);
    for (int seed = firstSeed(); seed < firstSeed() + saves; ++seed) {
        SCOPED_TRACE("VELLOQUIN_SEED=" + std::to_string(seed));
        expectToSurvive([&] {
            // The hash of the name gives each oddity dice of its own under the same seed.
            Dice dice(seed + unsigned(std::hash<std::string>{}(GetParam().name)));
            spoil(somewhereIn(dice.between(6, game::STAGE_ALL), dice),
                  [&](const std::string& key) -> const Oddity* {
                      // For a key other than DBVersion, 3 in 24 get an oddity drawn from the whole
                      // table, 7 in 24 get the parameter (a third of the remaining 21), and 14 in
                      // 24 stay sound.
                      if (dice.oneIn(8)) return &kOddities[dice.between(0, kinds - 1)];
                      return key != "DBVersion" && dice.oneIn(3) ? &GetParam() : nullptr;
                  });
            playOn(dice);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, SpoiltSaves, testing::ValuesIn(kOddities));

}  // namespace
}  // namespace play
