// QBUtil's formatting, rounding and UTF-8 functions.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Format.h"
#include "game/toolkit/QBUtil.h"

namespace game {

std::string QBUtil::convertCommaSeparatedNumber(int value, int group) {
    return convertCommaSeparatedNumberLongLong(value, group);
}

std::string QBUtil::convertCommaSeparatedNumberLongLong(long long value, int group) {
    std::string text = std::to_string(value);
    if (group < 1) return text;
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an insertion never shifts the places still to come. Stopping at the
    // first digit keeps a comma from leading: -123456 in threes gives "-123,456", with none after
    // the sign.
    for (auto place = std::ssize(text) - group; place > firstDigit; place -= group)
        text.insert(place, 1, ',');
    return text;
}

std::string QBUtil::formatTime01(int seconds) {
    // 3725 gives 1, then 125 / 60 = 2, then 5: "1:02:05".
    return engine::formatted("%d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string QBUtil::formatMoneyYenText(long long value, bool yen) {
    constexpr std::pair<long long, const char*> kUnits[] = {
        {10'000'000'000'000'000, "京"}, {1'000'000'000'000, "兆"}, {100'000'000, "億"}, {10'000, "万"}};
    std::string text;
    long long rest = value;
    for (const auto& [unit, name] : kUnits) {
        // The whole value must exceed a unit for it to be used, so 10000 stays "10000" while 10001
        // gives "1万1". Units of which the rest holds none are left out.
        if (value <= unit || rest < unit) continue;
        text += std::to_string(rest / unit) + name;
        rest %= unit;
    }
    if (rest > 0 || value == 0) text += std::to_string(rest);
    return yen ? text + "円" : text;
}

float QBUtil::round_d(float value, int digits) {
    const double scale = std::pow(10.0, digits);
    // 1.25 to one place becomes 12.5, then 13, then 1.3.
    return static_cast<float>(std::round(value * scale) / scale);
}

int QBUtil::round_n(int value, int n) {
    constexpr int kBeyondEveryInt = 12;
    long long unit = 1;
    // The cap keeps `unit` from overflowing. From n = 11 on, half a unit outweighs every int, so
    // the result is 0; an n below 2 leaves the value as it is.
    for (int digit = 1; digit < std::min(n, kBeyondEveryInt); ++digit) unit *= 10;
    // The sum is made in long long because value + unit / 2 can pass the range of int.
    const long long rounded = (value + unit / 2) / unit * unit;
    return saturatedInt(static_cast<double>(rounded));
}

std::vector<std::string> QBUtil::separateString(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The first byte tells the length: 0x41 stands alone, 0xC3 leads 2 bytes and 0xE3 leads 3.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.emplace_back(text.substr(0, length));
        // Removes what was really taken, which is less than `length` when the text ends inside a
        // character.
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

int QBUtil::getStringLength(std::string_view text) {
    return static_cast<int>(separateString(text).size());
}

std::string QBUtil::replaceWordInString(std::string& text, std::string_view word,
                                        std::string_view replacement) {
    // The count is fixed before the first replacement, which ends the loop even when the
    // replacement holds the word: "a" to "aa" turns "ab" into "aaab" after two turns.
    for (int turnsLeft = getStringLength(text); turnsLeft > 0; --turnsLeft) {
        const std::size_t place = text.find(word);
        if (place == std::string::npos) break;
        text.replace(place, word.size(), replacement);
    }
    return text;
}

}  // namespace game
