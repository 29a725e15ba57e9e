/*
 * Checks the reader and writer of XML property lists in both directions. A sample from another
 * writer must give typed values, maps must survive a round trip unchanged, and truncated or
 * malformed text must give a failure instead of a partial map. The sample doubles as the source of
 * the truncated files.
 */
#include "engine/storage/PropertyList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// As Python's plistlib wrote it.
constexpr std::string_view kForeign = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>Big</key>
	<integer>1099511627776</integer>
	<key>Bytes</key>
	<data>
	aGk=
	</data>
	<key>Count</key>
	<integer>-7</integer>
	<key>Empty</key>
	<string></string>
	<key>List</key>
	<array>
		<array/>
		<dict/>
		<string>x</string>
	</array>
	<key>On</key>
	<true/>
	<key>Ratio</key>
	<real>0.25</real>
	<key>Text</key>
	<string> a&lt;b &amp; "星" </string>
	<key>When</key>
	<date>2020-01-02T00:00:00Z</date>
</dict>
</plist>
)";

std::string listHolding(const std::string& value) {
    return "<plist><dict><key>k</key>" + value + "</dict></plist>";
}

TEST(PropertyList, ReadsAnotherWritersFile) {
    const Result<Value::Map> map = readPropertyList(kForeign);
    // The data and date entries are not looked up below, but they must not make the whole read
    // fail.
    ASSERT_TRUE(map);
    EXPECT_EQ(map->at("Text"), Value(" a<b & \"星\" "));
    EXPECT_EQ(map->at("Count"), Value(-7));
    // This is 2 to the power of 40, too large for a 32-bit integer.
    EXPECT_EQ(map->at("Big"), Value(1099511627776LL));
    EXPECT_EQ(map->at("Ratio"), Value(0.25));
    EXPECT_EQ(map->at("On"), Value(true));
    EXPECT_EQ(map->at("Empty"), Value(""));
    EXPECT_EQ(map->at("List"), Value(Value::List{Value::List{}, Value::Map{}, "x"}));
}

TEST(PropertyList, CommentsAndCharacterDataDoNotCutATextShort) {
    // The text arrives in pieces around the inner comment, and the reader has to join "a" and
    // "<c>".
    const auto map =
        readPropertyList(listHolding("<!-- note --><string>a<!-- b --><![CDATA[<c>]]></string>"));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->at("k"), Value("a<c>"));
}

TEST(PropertyList, WhatIsWrittenComesBackTheSame) {
    // Each entry is easy to lose: markup in a key, text that looks already escaped, a lone space,
    // an empty key, a number past 32 bits. XML parsers turn a raw "\r\n" into "\n", so the
    // carriage return needs escaping.
    const Value::Map map{
        {"<&>", "]]> &amp;"},          {"blank", " "},
        {"lines", "a\r\nb\t"},         {"", 0.1},
        {"past2038", 4'102'444'800LL}, {"nested", Value::List{false, 3, Value::Map{{"k", ""}}}}};
    const Result<Value::Map> back = readPropertyList(writePropertyList(map));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, map);
}

TEST(PropertyList, AFileCutShortAnywhereIsAFailure) {
    // The bound is the index of the last bracket, so the longest piece ends in "</plis".
    for (std::size_t length = 0; length < kForeign.rfind('>'); ++length) {
        EXPECT_FALSE(readPropertyList(kForeign.substr(0, length))) << length;
    }
}

TEST(PropertyList, WhatIsNotOneIsAFailure) {
    std::string opening, closing;
    // Nesting this deep would exhaust the stack of a reader that recursed without a limit.
    for (int depth = 0; depth < 100'000; ++depth) {
        opening += "<array>";
        closing += "</array>";
    }
    const std::string cases[] = {"<html><dict/></html>",
                                 "<plist><array/></plist>",
                                 listHolding(""),
                                 listHolding("<picture/>"),
                                 listHolding("<integer>many</integer>"),
                                 listHolding("<true/><true/><true/>"),
                                 listHolding(opening + closing)};
    for (const std::string& xml : cases) EXPECT_FALSE(readPropertyList(xml)) << xml.substr(0, 80);
}

}  // namespace
}  // namespace engine
