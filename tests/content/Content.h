// The baked content, as the tests of this folder see it. A fault is reported at its row in content/tables.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace content {

struct Language {
    std::string suffix;
    std::string tag;

    friend void PrintTo(const Language& language, std::ostream* out) { *out << language.tag; }
};

inline const std::array<Language, 5> kLanguages{
    {{"_jp", "ja"}, {"_en", "en"}, {"_zh-Hans", "zh-Hans"}, {"_zh-Hant", "zh-Hant"}, {"_kr", "ko"}}};

struct Row {
    std::string table;  // With its language's suffix.
    int line = 0;       // From 1, as an editor counts; 0 stands for the whole table.
    std::string text;
    std::vector<std::string> fields;

    std::string field(std::size_t column) const { return column < fields.size() ? fields[column] : ""; }
    int number(std::size_t column) const { return std::atoi(field(column).c_str()); }
};

using Table = std::vector<Row>;
using Key = std::vector<int>;

// A missing or empty table is a fault.
Table readTable(const std::string& name);
// A row past the end is blank.
Row rowAt(const std::string& table, int index);
// The rows that share their first columns.
std::map<Key, Table> grouped(const Table& rows, int keyColumns);
// Consecutive rows with the same key make one text, which is reported at the first of them.
Table textsOf(const Table& rows, int keyColumns);

void fault(const Row& row, const std::string& reason);

// A table of scenes. Its rows open with the scene's two numbers and the line's number.
struct Script {
    enum Kind { Story, Talk };

    Kind kind;
    std::string settings;
    std::string texts;  // Without the language's suffix.
    std::string (*voiceOf)(int first, int second, int line);
};

extern const Script kOpening, kStories, kEndings, kTalks, kFork;
inline const std::array kScripts{&kOpening, &kStories, &kEndings, &kTalks, &kFork};

}  // namespace content
