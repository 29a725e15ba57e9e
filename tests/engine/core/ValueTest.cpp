/*
 * Checks that reading a Value as another type gives a defined result for input that does not fit,
 * and that formatted goes by its arguments' real types.
 */
#include "engine/core/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/Format.h"

namespace engine {
namespace {

TEST(Value, AnyValueReadsAsAnyTypeWithoutOverflow) {
    EXPECT_EQ(Value("12").asInt(), 12);
    // Too large a number stops at the limit; a plain cast from such a double would be undefined.
    EXPECT_EQ(Value(1e30).asInt(), INT_MAX);
    EXPECT_EQ(Value(NAN).asInt(), 0);
    EXPECT_EQ(Value(LLONG_MAX).asInt(), INT_MAX);
    EXPECT_EQ(Value("9007199254740993").asWhole(), 9007199254740993);  // Beyond what a double holds exactly.
    EXPECT_EQ(Value("3.7").asWhole(), 3);
    EXPECT_EQ(Value(1e30).asWhole(), LLONG_MAX);
    EXPECT_EQ(Value(-1e30).asWhole(), LLONG_MIN);
    EXPECT_EQ(Value(true).asText(), "1");
    EXPECT_EQ(Value(2.5).asText(), "2.5");
    // Looking inside something that is no container gives null, so lookups can be chained without
    // checks.
    EXPECT_TRUE(Value(3).at(7).at("key").isNull());
}

TEST(Format, TakesPrintfPatternsWhateverTheArgumentsWidth) {
    // The letters l and z do not match the int and bool passed here, which printf itself would not
    // forgive.
    EXPECT_EQ(formatted("%s%02d %lu %zd %d%%", std::string("a"), 3, std::size_t{4}, -5, true), "a03 4 -5 1%");
    EXPECT_EQ(formatted("%lf %f", 9999999999.0, 0.5f), "9999999999.000000 0.500000");
}

}  // namespace
}  // namespace engine
