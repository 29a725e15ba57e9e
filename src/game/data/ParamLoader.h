// The read-only db_ tables: everything that the player reads, who says it, and each stage's assets and
// numbers. A table is tab-separated text, sorted by its leading key columns. What a table lacks reads as ""
// or 0.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/TableKeys.h"

namespace game {

class ParamLoader {
public:
    using Texts = std::vector<std::string>;
    using KEY_TEXT = game::KEY_TEXT;
    using KEY_STAGE_PARAM = game::KEY_STAGE_PARAM;

    enum class TALK_TYPE { Introduction = 1, AfterAnswer1 = 2, AfterAnswer2 = 3, AfterAnswer3 = 4 };

    // One line of a story.
    struct KEY_STORY_CHARA {
        int stage = 0;
        int event = 0;
        int line = 0;
        std::string speaker;  // A tag for getCharaName.
        std::string side;     // Who is shown: "L", "R" or "LR".
        std::string leftBody;
        std::string leftFace;
        std::string rightBody;
        std::string rightFace;
        int picture = 0;  // Below 1 for none.
    };

    // One line of a talk.
    struct KEY_TALK_PARAM {
        int talk = 0;
        TALK_TYPE type = TALK_TYPE::Introduction;
        int line = 0;
        std::string speaker;
        std::string body;
        std::string face;
    };

    struct KEY_TALK_QA_PARAM {
        int talk = 0;
        std::array<int, 3> emotionChanges{};  // For answers 1, 2 and 3.
    };

    // One line of the fork's talk.
    struct KEY_FORK_TALK_PARAM {
        int line = 0;
        std::string speaker;
        std::string body;
        std::string face;
    };

    ParamLoader() = delete;

    static std::string getParamText(KEY_TEXT key);
    // The line as it reads after that count. A line may hold, after a tab, its form for a count of one,
    // where a language changes its words there; the form before the tab serves every other count.
    static std::string getParamTextForCount(KEY_TEXT key, int count);
    // Reads the file again.
    static std::string getParamTextWithLoad(KEY_TEXT key);
    static std::string getStageParam(KEY_STAGE_PARAM key, int stage);
    static std::string getFontName();
    static void updateFontname();
    static std::string getCharaName(std::string_view tag);

    // Every list of texts has one for each line, page or entry; where there is none, it has one empty text.
    static Texts getHelpText();

    static std::vector<KEY_STORY_CHARA> getStoryOpChara();
    static std::vector<KEY_STORY_CHARA> getStoryEndChara(int ending);
    static std::vector<KEY_STORY_CHARA> getStoryStageChara(int stage, int event);
    static Texts getStoryOpText();
    static Texts getStoryEndText(int ending);
    static Texts getStoryStageText(int stage, int event);

    // The talks that a stage may choose from.
    static std::vector<int> getTalkStage(int stage);
    static std::vector<KEY_TALK_PARAM> getTalkParam(int talk, TALK_TYPE type);
    static Texts getTalkText(int talk, TALK_TYPE type);
    static KEY_TALK_QA_PARAM getTalkQAParam(int talk);
    static std::vector<KEY_TALK_QA_PARAM> getTalkQAParamAll();
    // The question, then its answers.
    static Texts getTalkQAText(int talk);

    static std::vector<KEY_FORK_TALK_PARAM> getForkTalkParam();
    static Texts getForkTalkText();
    static Texts getForkQAText();

    // The tables that play needs, and the font's name, stay in memory from their first use until this.
    static void dropCaches();

    static Texts splitText(std::string_view line, char separator);
    static int qbstoi(std::string_view text);
    // Column 1 of the first row whose column 0 matches.
    static std::string serchOneTagText(const Texts& lines, std::string_view tag);
    static std::string serchOneIndexText(const Texts& lines, int index);
    // After the key come a number and a text. Consecutive rows of one number make one text of several lines.
    static Texts read1IndexTextList(const Texts& lines);
    static Texts read2IndexTextList(const Texts& lines, int a);
    static Texts read3IndexTextList(const Texts& lines, int a, int b);
    static Texts read4IndexTextList(const Texts& lines, int a, int b, int c);
    static std::vector<KEY_STORY_CHARA> getStoryChara(const Texts& lines, int a, int b);
};

}  // namespace game
