// Reading and adding numbers that come from a save or a table, and so may be anything.
#pragma once

#include <algorithm>
#include <limits>
#include <string_view>

namespace game {

// The number that a text begins with, as a stream reads it: blanks are skipped and what follows is ignored.
// No number gives 0, and one too large the type's nearest. For int, long, long long, float and double.
template <class T>
T leadingNumber(std::string_view text);

// The nearest int, towards zero; 0 for what is not a number.
constexpr int saturatedInt(double number) {
    using Limits = std::numeric_limits<int>;
    return number == number ? static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max())) : 0;
}

constexpr int saturatingAdd(int a, int b) {
    return saturatedInt(static_cast<double>(a) + b);
}

}  // namespace game
