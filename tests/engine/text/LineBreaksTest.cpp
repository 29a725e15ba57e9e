/*
 * Checks where paragraphs are broken into lines and how raw bytes become paragraphs. Since a
 * character counts as one unit, a width is a number of characters and the expected lines can be
 * checked by counting.
 */
#include "engine/text/LineBreaks.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Lines = std::vector<std::u32string>;

// Every character is one unit wide.
Lines wrapped(const std::u32string& text, float width, const std::string& language) {
    const std::vector<std::optional<float>> advances(text.size(), 1.0f);
    Lines lines;
    for (const LineSpan& line : breakLines(text, advances, width, language)) {
        // The width doubles as a length here; spaces at a break are not part of it, so "one two
        // three" gives "one two".
        lines.push_back(text.substr(line.begin, static_cast<std::size_t>(line.width)));
    }
    return lines;
}

TEST(LineBreaks, EachLanguageWrapsByItsOwnRules) {
    // Width 0 means no limit, while 0.5 still places one character on each line. "wonder!" gives
    // up its "r" so that the mark does not start a line.
    const struct {
        const char* language;
        std::u32string text;
        float width;
        Lines lines;
    } cases[] = {
        {"en", U"one two  three", 7, {U"one two", U"three"}},
        {"en", U"it’s a well-known tale", 12, {U"it’s a well-", U"known tale"}},
        {"en", U"a marvellous day", 6, {U"a", U"marvel", U"lous", U"day"}},
        {"en", U"wonder!", 6, {U"wonde", U"r!"}},
        {"en", U"ab", 0.5f, {U"a", U"b"}},
        {"en", U"never wraps", 0, {U"never wraps"}},
        {"ja", U"星がきれい。またね", 5, {U"星がきれ", U"い。またね"}},
        {"ja", U"それは「ちょっと」", 4, {U"それは", U"「ちょっ", U"と」"}},
        {"zh-Hans", U"他说“你好”，走了", 3, {U"他说", U"“你", U"好”，", U"走了"}},
        {"ko", U"오늘은 별이 아름답다", 8, {U"오늘은 별이", U"아름답다"}},
        {"ko", U"보석 30개를", 6, {U"보석", U"30개를"}},
        {"ko", U"아름답습니다.", 6, {U"아름답습니", U"다."}},
    };
    for (const auto& c : cases) EXPECT_EQ(wrapped(c.text, c.width, c.language), c.lines) << &c - cases;
}

TEST(LineBreaks, ControlCharactersVanishAndBadBytesAreReplaced) {
    EXPECT_EQ(paragraphsOf("a\r\n\nb\x01\x7f\tc"), (Lines{U"a", U"", U"b c"}));
    // The literal is split because "\xffb" would be read as one escape. The byte e6 opens a longer
    // sequence that never comes, and yields one replacement.
    EXPECT_EQ(paragraphsOf("a\xff"
                           "b\xe6"),
              (Lines{U"a\uFFFDb\uFFFD"}));
}

}  // namespace
}  // namespace engine
