// The debug menu's checker: do the tables that belong together have the same lines?
#include "game/data/ParamLoader.h"
#include "game/narrative/ending/Endings.h"
#include "game/shell/debug/DebugLayer.h"

namespace game {
namespace {

using TALK_TYPE = ParamLoader::TALK_TYPE;

// Entries are counted through lineCount, so a text key without rows gives 0 here and not 1.
constexpr std::size_t kTalkQAEntries = 4;  // The question and three answers.
// One more than STAGE_EX, which is what an index running from 0 to STAGE_EX needs. All three fork
// tables are held to exactly this count.
constexpr std::size_t kForkRows = STAGE_EX + 1;

// A key without rows reads as one empty text, which is no line.
std::size_t lineCount(const ParamLoader::Texts& texts) {
    // Only a lone empty text becomes 0. One text with words in it counts as 1, and two empty texts
    // still count as 2.
    return texts.size() == 1 && texts.front().empty() ? 0 : texts.size();
}

// Makes two independent tests, so one talk can yield both problems: a parameter row whose talk
// field is 0 is taken as missing, and the question's texts are counted whatever the first test
// found.
std::string checkTalkQuestion(int stage, int talk) {
    std::string problems;
    if (ParamLoader::getTalkQAParam(talk).talk == 0) {
        problems += formatted("[Talk(QAParam)] [stage=%d][qa=%d] データがない\n", stage, talk);
    }
    const std::size_t entries = lineCount(ParamLoader::getTalkQAText(talk));
    logLine("[Talk(QATalk)] [stage=%d] [qa=%d] 会話パラメータ会話種類数=[%lu]", stage, talk, entries);
    // This is a lower bound: 3 entries are reported, while 4 or 5 pass.
    if (entries < kTalkQAEntries) {
        problems += formatted("[Talk(QATalk)] [stage=%d] [qa=%d] 会話パラメータ会話種類数が不正=[%lu]", stage,
                              talk, entries);
    }
    return problems;
}

// Reports a missing side, not an uneven one. Settings and texts are each tested for zero, so 5
// settings against 4 texts return nothing here, though both counts can be read in the log. Story
// events are stricter and go through mismatch.
std::string checkTalkLines(int stage, int talk, TALK_TYPE type) {
    std::string problems;
    const std::size_t settings = ParamLoader::getTalkParam(talk, type).size();
    logLine("[Talk(QAText Param)] [stage=%d] [qa=%d] [type=%d] セリフ数=[%lu]", stage, talk, type, settings);
    if (settings == 0) {
        problems +=
            formatted("[Talk(QAText Param) [stage=%d] [qa=%d] [type=%d]セリフ数が不正\n", stage, talk, type);
    }
    const std::size_t texts = lineCount(ParamLoader::getTalkText(talk, type));
    logLine("[Talk(QAText Text)] [stage=%d] [qa=%d] [type=%d] セリフ数=[%lu]", stage, talk, type, texts);
    if (texts == 0) {
        problems +=
            formatted("[Talk(QAText Text) [stage=%d] [qa=%d] [type=%d]セリフ数が不正\n", stage, talk, type);
    }
    return problems;
}

// Settings come first and texts second in the brackets, so "[12]<>[11]" means that one text is
// lacking. Keep that order in new callers, since the message doesn't name the sides again.
std::string mismatch(const std::string& story, std::size_t settings, std::size_t texts) {
    return formatted("%s キャラ設定とテキストでセリフ数が違う [%lu]<>[%lu]\n", story, settings, texts);
}

// The three tests overlap on purpose of their conditions: 0 settings and 7 texts give two lines,
// one for the zero and one for the mismatch, while 0 and 0 give the two zero lines and no
// mismatch.
std::string checkStoryEvent(int stage, int event) {
    const std::string story = formatted("[Story] [stage=%d] [event=%d]", stage, event);
    const std::size_t settings = ParamLoader::getStoryStageChara(stage, event).size();
    const std::size_t texts = lineCount(ParamLoader::getStoryStageText(stage, event));
    logLine("%s キャラ設定：セリフ数=[%lu]", story, settings);
    logLine("%s テキスト：セリフ数=[%lu]", story, texts);

    std::string problems;
    if (settings == 0) problems += story + " キャラ設定：セリフ数がゼロ\n";
    if (texts == 0) problems += story + " テキスト：セリフ数がゼロ\n";
    if (settings != texts) problems += mismatch(story, settings, texts);
    return problems;
}

// The opening and the endings have only this one message, so it also serves for one that both tables lack.
std::string checkPairing(const std::string& story, std::size_t settings, std::size_t texts) {
    // 12 and 12 return an empty string, and 12 and 11 the message. Equal counts aren't enough
    // alone: 0 and 0 also give the message, as "[0]<>[0]".
    return settings == texts && texts > 0 ? "" : mismatch(story, settings, texts);
}

// The count goes to the log even when it is right; the returned text is empty unless the count
// differs, either way, from kForkRows.
std::string checkForkTable(std::string_view table, std::size_t rows) {
    logLine("%s：セリフ数=[%lu]", table, rows);
    return rows == kForkRows ? "" : formatted("%s：テキスト数が不正 数=[%lu]\n", table, rows);
}

}  // namespace

// Walks from stage to talk to line type. Each talk gets one question check and four line checks,
// so a stage with 3 talks goes through 15. Problems are appended and nothing stops the walk, so
// one run reports them all.
std::string DebugLayer::checkTalk() {
    using enum TALK_TYPE;
    std::string problems;
    for (int stage = 1; stage <= STAGE_ALL; ++stage) {
        const std::vector<int> talks = ParamLoader::getTalkStage(stage);
        logLine("[Talk(stage)] [stage=%d] 質問数=%lu", stage, talks.size());
        // A stage without talks gives this one line, as the loop below then has nothing to visit.
        if (talks.empty()) problems += formatted("[Talk(stage)] [stage=%d] データがない\n", stage);
        for (const int talk : talks) {
            problems += checkTalkQuestion(stage, talk);
            for (const TALK_TYPE type : {Introduction, AfterAnswer1, AfterAnswer2, AfterAnswer3}) {
                problems += checkTalkLines(stage, talk, type);
            }
        }
    }
    return problems;
}

// Stages and events both count from 1, and their last numbers are included. Every pair is checked,
// so an event missing from the tables is reported and not skipped.
std::string DebugLayer::checkStory() {
    std::string problems;
    for (int stage = 1; stage <= STAGE_ALL; ++stage) {
        for (int event = 1; event <= STAGE_STORY_NUM; ++event) problems += checkStoryEvent(stage, event);
    }
    return problems;
}

std::string DebugLayer::checkOP() {
    const std::size_t settings = ParamLoader::getStoryOpChara().size();
    const std::size_t texts = lineCount(ParamLoader::getStoryOpText());
    logLine("[OP] キャラ設定：セリフ数=[%lu]", settings);
    logLine("[OP] テキスト：セリフ数=[%lu]", texts);
    return checkPairing("[OP]", settings, texts);
}

// Adds at most one line for each ending from 1 to kFinalEnding, because checkPairing returns a
// single message or nothing.
std::string DebugLayer::checkEND() {
    std::string problems;
    for (int ending = 1; ending <= kFinalEnding; ++ending) {
        const std::string story = formatted("[END][エンド=%d]", ending);
        const std::size_t settings = ParamLoader::getStoryEndChara(ending).size();
        const std::size_t texts = lineCount(ParamLoader::getStoryEndText(ending));
        logLine("%s キャラ設定：セリフ数=[%lu]", story, settings);
        logLine("%s  テキスト：セリフ数=[%lu]", story, texts);
        problems += checkPairing(story, settings, texts);
    }
    return problems;
}

// Compares each table with the fixed row count and not with the other two, so the result names the
// table that is off. The two text tables go through lineCount, which makes an absent one read as
// 0; the parameter table has no such placeholder and its plain size is used.
std::string DebugLayer::checkFork() {
    std::string problems =
        checkForkTable("[Fork(QA)] 質問回答テキスト", lineCount(ParamLoader::getForkQAText()));
    problems += checkForkTable("[Fork(会話)] 会話パラメータ", ParamLoader::getForkTalkParam().size());
    problems += checkForkTable("[Fork(会話)] 会話テキスト", lineCount(ParamLoader::getForkTalkText()));
    return problems;
}

}  // namespace game
