/*
 * Checks how the game's text tables are cut into lines and fields, searched by key and cached.
 * Each test writes a small table into the fake host's assets and then asks for it through
 * ParamLoader or QBFileLineReader. Rows are found by the numbers in their leading columns, while
 * single texts are found by their line in the file.
 */
#include "game/data/ParamLoader.h"

#include <climits>

#include "game/data/DataTest.h"
#include "game/data/Localisation.h"
#include "game/data/QBFileLineReader.h"

namespace game {
namespace {

using Texts = ParamLoader::Texts;

class Tables : public DataTest {
protected:
    Tables() {
        launch();
        // With English chosen, the tables that exist per language are read from the names ending
        // in _en, which is where the tests write them.
        gdm().setLanguage(static_cast<int>(LOCALIZE_LANG::English));
    }
};

TEST_F(Tables, LinesLoseOneCarriageReturnAndGainTheirBreaks) {
    // A backslash followed by n in the file becomes a real line break after the lines have been
    // cut, so "c" and "d" stay one entry. The break at the end of the file opens no further line.
    host.assets.write("table", "a\r\n\r\nb\r\r\nc\\n\\nd\n\ne\n");
    EXPECT_EQ(QBFileLineReader("table"), (Texts{"a", "", "b\r\r", "c\n\nd", "", "e"}));
}

TEST_F(Tables, OnlyAFinalEmptyFieldIsDropped) {
    // Empty fields at the front and in the middle must stay, or the later columns would move to
    // the left.
    EXPECT_EQ(ParamLoader::splitText("\ta\t\tb\t", '\t'), (Texts{"", "a", "", "b"}));
    EXPECT_EQ(ParamLoader::splitText("", '\t'), Texts{});
}

TEST_F(Tables, RowsOfOneNumberMakeOneTextAndTheScanStopsPastTheKey) {
    // The third column numbers the texts. Both rows numbered 0 join to "Hello\nagain" despite the
    // blank line between them, and row 1 has no text but keeps its place. The row with key 1, 2
    // ends the scan, so "Stray" behind it is not found.
    host.assets.write("db_story_en",
                      "0\t9\t0\tEarly\n1\t1\t0\tHello\n\n1\t1\t0\tagain\n1\t1\t1\n1\t1\t2\tBye\n1\t2\t0\tOthe"
                      "r\n1\t1\t3\tStray\n");
    EXPECT_EQ(ParamLoader::getStoryStageText(1, 1), (Texts{"Hello\nagain", "", "Bye"}));
    // A key without rows gives one empty text, not an empty list.
    EXPECT_EQ(ParamLoader::getStoryStageText(2, 1), Texts{""});
}

TEST_F(Tables, RecordsTakeTheirColumnsAndShortRowsReadAsEmpty) {
    host.assets.write("db_end_chara", "0\t1\t0\tx\n0\t2\t5\tq\tLR\tlb\tlf\trb\trf\t7\n0\t2\n");
    const auto lines = ParamLoader::getStoryEndChara(2);
    ASSERT_EQ(lines.size(), 2u);
    const auto& full = lines[0];
    EXPECT_EQ((Texts{full.speaker, full.side, full.leftBody, full.leftFace, full.rightBody, full.rightFace}),
              (Texts{"q", "LR", "lb", "lf", "rb", "rf"}));
    EXPECT_EQ(full.line, 5);
    EXPECT_EQ(full.picture, 7);
    EXPECT_EQ(lines[1].speaker, "");
    EXPECT_EQ(lines[1].picture, 0);
}

TEST_F(Tables, TalksAreGatheredByStageAndAnswersFoundInAnyOrder) {
    // The bare "2" row adds no talk, and the row after it is still gathered.
    host.assets.write("db_talk_stage", "1\t1\n2\t4\t5\n2\n2\t6\n3\t7\n");
    host.assets.write("db_talk_qa_param", "9\t1\t1\t1\n4\t300\t-150\n4\t2\t2\t2\n");
    EXPECT_EQ(ParamLoader::getTalkStage(2), (std::vector{4, 5, 6}));
    // The first row with the key wins, and the column it lacks reads as 0.
    EXPECT_EQ(ParamLoader::getTalkQAParam(4).emotionChanges, (std::array{300, -150, 0}));
    EXPECT_EQ(ParamLoader::getTalkQAParam(5).talk, 0);
}

TEST_F(Tables, ALineOutsideItsTableIsEmpty) {
    std::string numbered;
    for (int line = 0; line < 200; ++line) numbered += std::to_string(line) + '\n';
    host.assets.write("db_stage_param", numbered);
    host.assets.write("db_text_en", "first\tline\n");
    EXPECT_EQ(ParamLoader::getStageParam(KEY_STAGE_PARAM::MainMusic, 3), "182");
    // A line number worked out from either end of int must not wrap round into the 200 lines of
    // the table.
    for (const int stage : {INT_MIN, -500, 500, INT_MAX}) {
        EXPECT_EQ(ParamLoader::getStageParam(KEY_STAGE_PARAM::MainMusic, stage), "");
    }
    EXPECT_EQ(ParamLoader::getParamText(KEY_TEXT{0}), "first\tline");
    EXPECT_EQ(ParamLoader::getParamText(KEY_TEXT{-1}), "");
    EXPECT_EQ(ParamLoader::getParamText(KEY_TEXT{1}), "");
}

TEST_F(Tables, ATableIsCachedOnceItHasALine) {
    // These reads find no table yet. If their empty result were cached, the files written next
    // would not be seen.
    EXPECT_EQ(ParamLoader::getParamText(KEY_TEXT::GemName), "");
    EXPECT_EQ(ParamLoader::getFontName(), "");
    host.assets.write("db_text_en", "old");
    host.assets.write("db_font_en", "unused\nSerif");
    EXPECT_EQ(ParamLoader::getParamText(KEY_TEXT::GemName), "old");
    EXPECT_EQ(ParamLoader::getFontName(), "Serif");

    host.assets.write("db_text_en", "new");
    EXPECT_EQ(ParamLoader::getParamText(KEY_TEXT::GemName), "old");
    EXPECT_EQ(ParamLoader::getParamTextWithLoad(KEY_TEXT::GemName), "new");
    ParamLoader::dropCaches();
    EXPECT_EQ(ParamLoader::getParamText(KEY_TEXT::GemName), "new");
}

}  // namespace
}  // namespace game
