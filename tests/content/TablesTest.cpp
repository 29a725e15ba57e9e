// The tables have the shape that the game's lookups count on, and agree with each other.
#include <regex>
#include <set>

#include "content/Content.h"
#include "game/data/Constants.h"
#include "game/data/TableKeys.h"

namespace content {
namespace {

using testing::PrintToString;

constexpr int kEndingCount = 2 * game::MAX_ENDING + 1;
// This one number shapes three tables: the changes in db_talk_qa_param, the rows of each question,
// and the scenes of each talk, which are one more than the answers.
constexpr int kAnswerCount = 3;
constexpr int kHelpPages = 6;
constexpr int kForkLines = 3;
constexpr std::size_t kLeastTalksInAStage = 4;

// Both ends are included; a last below first gives an empty set.
std::set<int> range(int first, int last) {
    std::set<int> numbers;
    for (int number = first; number <= last; ++number) numbers.insert(number);
    return numbers;
}

// Every key that takes one number from each column.
std::set<Key> keysOf(const std::vector<std::set<int>>& columns) {
    // Begins with one empty key, which each column then lengthens by one number. Columns {1, 2}
    // and {0, 1} give (1, 0), (1, 1), (2, 0) and (2, 1). A column without numbers leaves no keys
    // at all.
    std::set<Key> keys{{}};
    for (const std::set<int>& column : columns) {
        // The exchange hands the old keys to the loop and empties the set, so the longer keys are
        // not inserted into what is being walked.
        for (Key key : std::exchange(keys, {})) {
            key.emplace_back();
            for (int number : column) {
                key.back() = number;
                keys.insert(key);
            }
        }
    }
    return keys;
}

// Compares both ways: a key in the table that is not expected is a fault, and so is an expected
// one that is absent. All expected keys must be of one length, because the first decides how many
// columns are grouped.
void expectKeys(const std::string& table, const std::set<Key>& expected) {
    const Table rows = readTable(table);
    // readTable has already reported an empty table, so a fault for each key would only repeat it.
    // Without expected keys there is no first one to take the length from.
    if (rows.empty() || expected.empty()) return;
    const auto groups = grouped(rows, static_cast<int>(expected.begin()->size()));
    for (const auto& [key, group] : groups) {
        if (!expected.contains(key)) fault(group.front(), "the game never shows " + PrintToString(key));
    }
    for (const Key& key : expected) {
        // A missing key has no row to point at, so the line stays 0 and the fault stands for the
        // whole table.
        if (!groups.contains(key)) fault({table}, "there is no row for " + PrintToString(key));
    }
}

void expectShape(const std::string& table, int keyColumns, std::size_t columns) {
    static const std::regex kNumber("[0-9]+");
    Key previous;
    for (const Row& row : readTable(table)) {
        if (row.fields.size() != columns) fault(row, "a row has " + std::to_string(columns) + " columns");
        Key key;
        for (int column = 0; column < keyColumns; ++column) {
            // Checked as text, because number would quietly turn a blank or a word into 0.
            if (!std::regex_match(row.field(column), kNumber)) fault(row, "a key is not a number");
            key.push_back(row.number(column));
        }
        // Keys compare column by column, so (1, 9) comes before (2, 0). Equal keys pass, since one
        // text may take several rows.
        if (key < previous) fault(row, "the row is out of order");
        previous = key;
    }
}

// Column 0 is the stage and the others are its talks. A talk listed twice counts once.
std::set<int> talksOf(const Table& stageRows) {
    std::set<int> talks;
    for (const Row& row : stageRows) {
        for (std::size_t column = 1; column < row.fields.size(); ++column) talks.insert(row.number(column));
    }
    return talks;
}

bool isEffect(const Row& row) {
    return row.text == game::STORY_EFFECT_TAG;
}

TEST(Tables, RowsAreSortedAndHaveAllTheirColumns) {
    for (const Script* script : kScripts) {
        // After the three key columns both kinds name the speaker. A story goes on with the side,
        // two pairs of body and face, and the picture; a talk has a single pair.
        expectShape(script->settings, 3, script->kind == Script::Story ? 10 : 6);
        for (const Language& language : kLanguages) expectShape(script->texts + language.suffix, 3, 4);
    }
    for (const Language& language : kLanguages) {
        expectShape("db_talk_qa" + language.suffix, 2, 3);
        expectShape("db_fork_qa" + language.suffix, 2, 3);
        expectShape("db_help" + language.suffix, 1, 2);
    }
    expectShape("db_talk_qa_param", 1, 1 + kAnswerCount);
}

TEST(Tables, EverySceneQuestionAndPageIsThere) {
    // The stages' own lists decide which talks must exist. A talk that no stage lists is reported
    // as one the game never shows.
    const std::set<int> talks = talksOf(readTable("db_talk_stage"));
    expectKeys(kOpening.settings, keysOf({{0}, {0}}));
    expectKeys(kStories.settings, keysOf({range(1, game::STAGE_ALL), range(1, game::STAGE_STORY_NUM)}));
    expectKeys(kEndings.settings, keysOf({{0}, range(1, kEndingCount)}));
    expectKeys(kTalks.settings, keysOf({talks, range(1, 1 + kAnswerCount)}));
    // Three columns here, so the fork's lines are checked one by one and not just its scene.
    expectKeys(kFork.settings, keysOf({{0}, {0}, range(1, kForkLines)}));
    expectKeys("db_talk_qa_param", keysOf({talks}));
    for (const Language& language : kLanguages) {
        // Row 0 is the question and rows 1 to 3 are its answers.
        expectKeys("db_talk_qa" + language.suffix, keysOf({talks, range(0, kAnswerCount)}));
        expectKeys("db_fork_qa" + language.suffix, keysOf({{0}, range(0, game::STAGE_EX)}));
        expectKeys("db_help" + language.suffix, keysOf({range(1, kHelpPages)}));
    }
}

TEST(Tables, EveryLineHasOneSettingAndATextInEveryLanguage) {
    for (const Script* script : kScripts) {
        std::set<Key> lines;
        for (const Row& row : readTable(script->settings)) {
            if (!lines.insert({row.number(0), row.number(1), row.number(2)}).second) {
                fault(row, "the line has a setting already");
            }
        }
        // The settings' keys now serve as the expected ones, so each language is faulted for a
        // line it lacks and for one that has no setting.
        for (const Language& language : kLanguages) expectKeys(script->texts + language.suffix, lines);
    }
}

TEST(Tables, EverySpeakerIsNamedInEveryLanguage) {
    for (const Language& language : kLanguages) {
        const std::string names = "db_chara_name" + language.suffix;
        std::set<std::string> tags;
        for (const Row& row : readTable(names)) tags.insert(row.field(0));
        for (const Script* script : kScripts) {
            for (const Row& row : readTable(script->settings)) {
                // Inserting the unnamed speaker as well keeps the report to one for each language,
                // at the first row that needs the name.
                if (tags.insert(row.field(3)).second) fault(row, names + " has no " + row.field(3));
            }
        }
    }
}

TEST(Tables, AnEffectStandsBetweenTwoSpokenLinesOfAStoryInEveryLanguage) {
    for (const Script* script : kScripts) {
        const auto english = grouped(textsOf(readTable(script->texts + "_en"), 3), 3);
        for (const Language& language : kLanguages) {
            for (const auto& [scene, lines] :
                 grouped(textsOf(readTable(script->texts + language.suffix), 3), 2)) {
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    // Found by the line's number and not its position, so one missing line does
                    // not shift the comparison of those after it. A line that English lacks is
                    // passed over here.
                    const auto model = english.find({scene[0], scene[1], lines[i].number(2)});
                    if (model != english.end() && isEffect(model->second.front()) != isEffect(lines[i])) {
                        fault(lines[i], "this line or the English one is an effect, but not both");
                    }
                    if (!isEffect(lines[i])) continue;
                    if (script->kind != Script::Story) fault(lines[i], "only a story can play an effect");
                    // Testing for 0 first keeps lines[i - 1] in range. Looking only backwards
                    // reports a pair of neighbouring effects once, at the second.
                    if (i == 0 || i + 1 == lines.size() || isEffect(lines[i - 1])) {
                        fault(lines[i], "an effect is first, last or next to another");
                    }
                }
            }
        }
    }
}

TEST(Tables, EveryStageHasTalksToChooseFrom) {
    const Table rows = readTable("db_talk_stage");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].number(0) < rows[i - 1].number(0)) fault(rows[i], "the row is out of order");
    }
    expectKeys("db_talk_stage", keysOf({range(1, game::STAGE_ALL)}));
    for (const auto& [stage, group] : grouped(rows, 1)) {
        // Different talks are counted over all the stage's rows, so 3, 3, 5 and 6 make three and
        // are too few.
        if (talksOf(group).size() < kLeastTalksInAStage) fault(group.front(), "the stage has too few talks");
    }
}

TEST(Tables, TheFirstAnswerPleasesMostAndTheThirdHurts) {
    for (const Row& row : readTable("db_talk_qa_param")) {
        // The changes must run first > second >= 0 > third: 3, 1, -2 passes, but 1, 1, -2 does
        // not.
        if (row.number(1) <= row.number(2) || row.number(2) < 0 || row.number(3) >= 0) {
            fault(row, "the changes do not match the hearts that the answers send up");
        }
    }
}

TEST(Tables, EachFormatHasItsOnePlaceholderAndOtherTextsHaveNone) {
    using enum game::KEY_TEXT;
    std::map<game::KEY_TEXT, std::string> formats{
        {TalksLeft, "%d"}, {StrokesCount, "%s"}, {PostStrokes, "%s"}};
    const std::regex placeholder("%[0-9$.]*[a-zA-Z]");
    for (const Language& language : kLanguages) {
        for (const Row& row : readTable("db_text" + language.suffix)) {
            // Row 1 belongs to key 0. For a key not listed above, the map adds an empty string,
            // which means that no placeholder is wanted.
            const std::string& wanted = formats[game::KEY_TEXT(row.line - 1)];
            // Each form of a counted text, the one for a count of one included.
            for (const std::string& form : row.fields) {
                std::string found;
                for (std::sregex_iterator match(form.begin(), form.end(), placeholder), end; match != end;) {
                    // Joining all the matches exposes repeats as well: two "%d" become "%d%d",
                    // which differs from "%d".
                    found += match++->str();
                }
                if (found != wanted) {
                    fault(row, "the placeholders are \"" + found + "\", not \"" + wanted + '"');
                }
            }
        }
    }
}

TEST(Tables, OnlyATextShownWithACountHasAFormForOne) {
    using enum game::KEY_TEXT;
    const std::set counted{GemUnit, LikeItemUnit, HateItemUnit, StrokesCount, PostStrokes};
    for (const Language& language : kLanguages) {
        for (const Row& row : readTable("db_text" + language.suffix)) {
            // An upper limit only, so a counted text may also do with a single form.
            const std::size_t forms = counted.contains(game::KEY_TEXT(row.line - 1)) ? 2 : 1;
            if (row.fields.size() > forms) fault(row, "the game would show a tab and what follows it");
        }
    }
}

}  // namespace
}  // namespace content
