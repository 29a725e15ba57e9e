/*
 * Reads the game's tab-separated tables into rows that know their table and line, and groups or
 * joins those rows by their leading key columns. A fault found in a row becomes a test failure
 * placed at that line of the table, and the test goes on.
 */
#include "content/Content.h"

#include <regex>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/storage/Files.h"

namespace content {
namespace {

using engine::formatted;

// An empty piece in the middle is kept but not one at the end, so a closing tab adds no field.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

Key keyOf(const Row& row, int keyColumns) {
    Key key;
    for (int column = 0; column < keyColumns; ++column) key.push_back(row.number(column));
    return key;
}

}  // namespace

const Script kOpening{Script::Story, "db_op_chara", "db_op",
                      [](int, int, int line) { return formatted("voice_OP_%02d.mp3", line); }};
const Script kStories{Script::Story, "db_story_chara", "db_story", [](int stage, int event, int line) {
                          return formatted("voice_stage_%02d%02d%02d.mp3", stage, event, line);
                      }};
const Script kEndings{Script::Story, "db_end_chara", "db_end", [](int, int ending, int line) {
                          return formatted("voice_END_%02d%02d.mp3", ending, line);
                      }};
const Script kTalks{Script::Talk, "db_talk_param", "db_talk", [](int talk, int type, int line) {
                        return formatted("voice_talk_%02d%02d%02d.mp3", talk, type, line);
                    }};
const Script kFork{Script::Talk, "db_fork_talk_param", "db_fork_talk",
                   [](int, int, int line) { return formatted("voice_fork_%02d.mp3", line); }};

Table readTable(const std::string& name) {
    static const std::regex kLineBreak(R"(\\n)");
    static std::map<std::string, Table> tables;

    Table& rows = tables[name];
    // A table is read once and then kept. An empty one is read and reported again at each call.
    if (!rows.empty()) return rows;
    const auto bytes = engine::readFile(VELLOQUIN_ASSETS "/" + name);
    for (const std::string& line : split(bytes ? *bytes : "", '\n')) {
        // Done after the cut into lines, so that a line break written as backslash and n stays
        // inside its row.
        const std::string text = std::regex_replace(line, kLineBreak, "\n");
        rows.push_back({name, static_cast<int>(rows.size()) + 1, text, split(text, '\t')});
    }
    if (rows.empty()) fault({name}, "the table is missing or empty");
    return rows;
}

// Counts from 0. Past the end it gives a row without text that still has a line number, so a fault
// can point there.
Row rowAt(const std::string& table, int index) {
    const Table rows = readTable(table);
    return index < std::ssize(rows) ? rows[index] : Row{table, index + 1};
}

std::map<Key, Table> grouped(const Table& rows, int keyColumns) {
    std::map<Key, Table> groups;
    for (const Row& row : rows) groups[keyOf(row, keyColumns)].push_back(row);
    return groups;
}

// Joins only neighbouring rows of equal key: with three key columns, "Hello," and "you." under 0,
// 4, 0 become one text of two lines. The result keeps the first row's line and fields, which the
// next comparison of keys needs.
Table textsOf(const Table& rows, int keyColumns) {
    Table texts;
    for (const Row& row : rows) {
        if (!texts.empty() && keyOf(texts.back(), keyColumns) == keyOf(row, keyColumns)) {
            texts.back().text += '\n' + row.field(keyColumns);
        } else {
            texts.push_back({row.table, row.line, row.field(keyColumns), row.fields});
        }
    }
    return texts;
}

void fault(const Row& row, const std::string& reason) {
    ADD_FAILURE_AT(("content/tables/" + row.table).c_str(), row.line) << reason;
}

}  // namespace content
