/*
 * Reads the tables as lists of lines and answers lookups in two ways. Texts and stage parameters
 * are found by line position, while the other tables are split into rows at tabs and matched on
 * their leading number columns or a tag. Matching rows then become records, or texts grouped by
 * number. Tables used in play are held in one shared set of caches, the rest are read at each
 * call. A cached localised table keeps the language of its first read until dropCaches, so a
 * change of language needs that call before those texts follow.
 */
#include "game/data/ParamLoader.h"

#include <compare>
#include <initializer_list>
#include <optional>

#include "game/data/Constants.h"
#include "game/data/Localisation.h"
#include "game/data/Numbers.h"
#include "game/data/QBFileLineReader.h"

namespace game {
namespace {

using Texts = ParamLoader::Texts;
using Key = std::initializer_list<int>;

// Counted from 0, so this is the second line of db_font.
constexpr int kFontNameLine = 1;

Texts readLocalised(std::string_view table) {
    return QBFileLineReader(getLocalizedFileName(table));
}

// Reads its table on first use. The name is only a view, so it must outlive the object; the string
// literals in Caches do.
class CachedTable {
public:
    using Reader = Texts (*)(std::string_view table);

    CachedTable(Reader read, std::string_view name) : read_(read), name_(name) {}

    const Texts& lines() {
        // Empty lines_ means "not read yet", so a table that yielded no lines is read again at
        // each call. The returned reference is good only until dropCaches replaces the cache.
        if (lines_.empty()) lines_ = read_(name_);
        return lines_;
    }

private:
    Reader read_;
    std::string_view name_;
    Texts lines_;
};

struct Caches {
    CachedTable _arrParamText{readLocalised, "db_text"};
    CachedTable _arrStageParam{QBFileLineReader, "db_stage_param"};
    CachedTable _arrCharaName{readLocalised, "db_chara_name"};
    CachedTable _arrStoryStageChara{QBFileLineReader, "db_story_chara"};
    CachedTable _arrStoryStageText{readLocalised, "db_story"};
    CachedTable _arrTalkStage{QBFileLineReader, "db_talk_stage"};
    CachedTable _arrTalkQAParam{QBFileLineReader, "db_talk_qa_param"};
    CachedTable _arrTalkParam{QBFileLineReader, "db_talk_param"};
    CachedTable _arrTalkQAText{readLocalised, "db_talk_qa"};
    CachedTable _arrTalkText{readLocalised, "db_talk"};
    std::string _sLFontName;
} caches;

// An index below 0 or past the end gives an empty text, which callers rely on instead of checking
// bounds themselves.
std::string lineAt(const Texts& lines, long long index) {
    return index >= 0 && index < std::ssize(lines) ? lines[index] : std::string();
}

class Row {
public:
    explicit Row(std::string_view line) : fields_(ParamLoader::splitText(line, '\t')) {}

    int columns() const { return static_cast<int>(fields_.size()); }
    std::string text(int column) const { return lineAt(fields_, column); }
    int number(int column) const { return ParamLoader::qbstoi(text(column)); }

    // Compares only as many columns as the key has, and the first difference decides. A row
    // starting 2, 7 is greater than the key {2, 5}; an empty key equals every row.
    std::strong_ordering compareTo(Key key) const {
        int column = 0;
        for (const int wanted : key) {
            if (const auto order = number(column++) <=> wanted; std::is_neq(order)) return order;
        }
        return std::strong_ordering::equal;
    }

private:
    Texts fields_;
};

// The rows whose first columns are the key. An empty key takes every row.
std::vector<Row> rowsOf(const Texts& lines, Key key = {}) {
    std::vector<Row> rows;
    for (const std::string& line : lines) {
        // Without this, a blank line would count as a row whose numbers are all 0, and so match a
        // key of zeros or an empty key.
        if (line.empty()) continue;
        Row row(line);
        const auto order = row.compareTo(key);
        // Rows are sorted, so the first greater one ends the search: for key {2}, rows 1, 2, 2, 3
        // are skipped, taken, taken, stopped at. A row out of order would hide the matches after
        // it.
        if (std::is_gt(order)) break;
        if (std::is_eq(order)) rows.push_back(std::move(row));
    }
    return rows;
}

template <class Record>
std::vector<Record> recordsOf(const Texts& lines, Key key, Record (*read)(const Row&)) {
    std::vector<Record> records;
    for (const Row& row : rowsOf(lines, key)) records.push_back(read(row));
    return records;
}

// The key's length sets the columns: with {2, 5}, column 2 holds the grouping number and column 3
// the text. Numbers 0, 0, 1 give two texts, the first of two lines. Only neighbouring rows are
// joined, so a number that returns later starts a new text.
Texts textsOf(const Texts& lines, Key key) {
    const int groupColumn = static_cast<int>(key.size());
    Texts texts;
    // Unset at first, so the first row starts a text even when its number is 0, and texts.back()
    // is never called on an empty list.
    std::optional<int> group;
    for (const Row& row : rowsOf(lines, key)) {
        const std::string text = row.text(groupColumn + 1);
        if (group == row.number(groupColumn)) {
            texts.back() += '\n' + text;
        } else {
            texts.push_back(text);
            group = row.number(groupColumn);
        }
    }
    if (texts.empty()) texts.emplace_back();
    return texts;
}

ParamLoader::KEY_STORY_CHARA readStoryLine(const Row& row) {
    return {.stage = row.number(0),
            .event = row.number(1),
            .line = row.number(2),
            .speaker = row.text(3),
            .side = row.text(4),
            .leftBody = row.text(5),
            .leftFace = row.text(6),
            .rightBody = row.text(7),
            .rightFace = row.text(8),
            .picture = row.number(9)};
}

ParamLoader::KEY_TALK_PARAM readTalkLine(const Row& row) {
    return {.talk = row.number(0),
            .type = static_cast<ParamLoader::TALK_TYPE>(row.number(1)),
            .line = row.number(2),
            .speaker = row.text(3),
            .body = row.text(4),
            .face = row.text(5)};
}

ParamLoader::KEY_TALK_QA_PARAM readAnswers(const Row& row) {
    return {.talk = row.number(0), .emotionChanges = {row.number(1), row.number(2), row.number(3)}};
}

// Columns 0 and 1 are the key, 0 and 0 in getForkTalkParam, so the record starts at column 2.
ParamLoader::KEY_FORK_TALK_PARAM readForkLine(const Row& row) {
    return {.line = row.number(2), .speaker = row.text(3), .body = row.text(4), .face = row.text(5)};
}

}  // namespace

// The enumerator's number is the line's index, so KEY_TEXT and db_text must keep the same order in
// every language.
std::string ParamLoader::getParamText(KEY_TEXT key) {
    return lineAt(caches._arrParamText.lines(), static_cast<int>(key));
}

std::string ParamLoader::getParamTextForCount(KEY_TEXT key, int count) {
    const Texts forms = splitText(getParamText(key), '\t');
    // For "a", tab, "b", a count of 1 gives "b" and a count of 0 or 5 gives "a". A line without a
    // tab gives its one form for 1 as well.
    const std::size_t form = count == 1 && forms.size() > 1 ? 1 : 0;
    return form < forms.size() ? forms[form] : std::string();
}

// Goes past the cache without refreshing it, so this follows the language in force even when
// getParamText still answers in an earlier one.
std::string ParamLoader::getParamTextWithLoad(KEY_TEXT key) {
    return lineAt(readLocalised("db_text"), static_cast<int>(key));
}

// Each key owns a block of MAX_STAGE lines, and stages count from 1. If MAX_STAGE were 10, key 2
// and stage 3 would read index 22. A stage outside 1 to MAX_STAGE lands in a neighbouring key's
// block.
std::string ParamLoader::getStageParam(KEY_STAGE_PARAM key, int stage) {
    return lineAt(caches._arrStageParam.lines(), static_cast<long long>(key) * MAX_STAGE + stage - 1);
}

std::string ParamLoader::getFontName() {
    if (caches._sLFontName.empty()) updateFontname();
    return caches._sLFontName;
}

// Reads db_font afresh in the language in force, so a new language must be stored before this
// call.
void ParamLoader::updateFontname() {
    caches._sLFontName = lineAt(readLocalised("db_font"), kFontNameLine);
}

std::string ParamLoader::getCharaName(std::string_view tag) {
    return serchOneTagText(caches._arrCharaName.lines(), tag);
}

Texts ParamLoader::getHelpText() {
    return read1IndexTextList(readLocalised("db_help"));
}

std::vector<ParamLoader::KEY_STORY_CHARA> ParamLoader::getStoryOpChara() {
    return getStoryChara(QBFileLineReader("db_op_chara"), 0, 0);
}

std::vector<ParamLoader::KEY_STORY_CHARA> ParamLoader::getStoryEndChara(int ending) {
    return getStoryChara(QBFileLineReader("db_end_chara"), 0, ending);
}

std::vector<ParamLoader::KEY_STORY_CHARA> ParamLoader::getStoryStageChara(int stage, int event) {
    return getStoryChara(caches._arrStoryStageChara.lines(), stage, event);
}

Texts ParamLoader::getStoryOpText() {
    return read3IndexTextList(readLocalised("db_op"), 0, 0);
}

Texts ParamLoader::getStoryEndText(int ending) {
    return read3IndexTextList(readLocalised("db_end"), 0, ending);
}

Texts ParamLoader::getStoryStageText(int stage, int event) {
    return read3IndexTextList(caches._arrStoryStageText.lines(), stage, event);
}

// A row holds the stage and then as many talk numbers as it has columns; several rows for one
// stage are joined in order.
std::vector<int> ParamLoader::getTalkStage(int stage) {
    std::vector<int> talks;
    for (const Row& row : rowsOf(caches._arrTalkStage.lines(), {stage})) {
        for (int column = 1; column < row.columns(); ++column) talks.push_back(row.number(column));
    }
    return talks;
}

std::vector<ParamLoader::KEY_TALK_PARAM> ParamLoader::getTalkParam(int talk, TALK_TYPE type) {
    return recordsOf(caches._arrTalkParam.lines(), {talk, static_cast<int>(type)}, readTalkLine);
}

Texts ParamLoader::getTalkText(int talk, TALK_TYPE type) {
    return read3IndexTextList(caches._arrTalkText.lines(), talk, static_cast<int>(type));
}

// A talk without a row gives talk 0 and three changes of 0.
ParamLoader::KEY_TALK_QA_PARAM ParamLoader::getTalkQAParam(int talk) {
    for (const KEY_TALK_QA_PARAM& answers : getTalkQAParamAll()) {
        if (answers.talk == talk) return answers;
    }
    return {};
}

std::vector<ParamLoader::KEY_TALK_QA_PARAM> ParamLoader::getTalkQAParamAll() {
    return recordsOf(caches._arrTalkQAParam.lines(), {}, readAnswers);
}

Texts ParamLoader::getTalkQAText(int talk) {
    return read2IndexTextList(caches._arrTalkQAText.lines(), talk);
}

std::vector<ParamLoader::KEY_FORK_TALK_PARAM> ParamLoader::getForkTalkParam() {
    return recordsOf(QBFileLineReader("db_fork_talk_param"), {0, 0}, readForkLine);
}

Texts ParamLoader::getForkTalkText() {
    return read3IndexTextList(readLocalised("db_fork_talk"), 0, 0);
}

Texts ParamLoader::getForkQAText() {
    return read2IndexTextList(readLocalised("db_fork_qa"), 0);
}

// Also empties the font name, which getFontName then reads again on demand.
void ParamLoader::dropCaches() {
    caches = {};
}

Texts ParamLoader::splitText(std::string_view line, char separator) {
    return splitAt(line, separator);
}

int ParamLoader::qbstoi(std::string_view text) {
    return leadingNumber<int>(text);
}

// The empty key visits every row, so this table need not be sorted. Tags must match exactly, and
// the first match wins.
std::string ParamLoader::serchOneTagText(const Texts& lines, std::string_view tag) {
    for (const Row& row : rowsOf(lines)) {
        if (row.text(0) == tag) return row.text(1);
    }
    return {};
}

// A column 0 that holds no number reads as 0, so index 0 matches such a row too.
std::string ParamLoader::serchOneIndexText(const Texts& lines, int index) {
    for (const Row& row : rowsOf(lines)) {
        if (row.number(0) == index) return row.text(1);
    }
    return {};
}

Texts ParamLoader::read1IndexTextList(const Texts& lines) {
    return textsOf(lines, {});
}

Texts ParamLoader::read2IndexTextList(const Texts& lines, int a) {
    return textsOf(lines, {a});
}

Texts ParamLoader::read3IndexTextList(const Texts& lines, int a, int b) {
    return textsOf(lines, {a, b});
}

Texts ParamLoader::read4IndexTextList(const Texts& lines, int a, int b, int c) {
    return textsOf(lines, {a, b, c});
}

std::vector<ParamLoader::KEY_STORY_CHARA> ParamLoader::getStoryChara(const Texts& lines, int a, int b) {
    return recordsOf(lines, {a, b}, readStoryLine);
}

}  // namespace game
