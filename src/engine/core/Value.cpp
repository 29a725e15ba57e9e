#include "engine/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace engine {
namespace {

const Value kNull;

template <class T>
T saturated(double number) {
    if (std::isnan(number)) return 0;
    using Limits = std::numeric_limits<T>;
    // The largest `long long` is no double: the nearest one above it would overflow the conversion.
    if (number >= -double(Limits::lowest())) return Limits::max();
    return static_cast<T>(std::max<double>(number, Limits::lowest()));
}

// The whole number that a text begins with, when it is not the start of a fraction or an exponent.
std::optional<long long> wholeNumberOf(const std::string& text) {
    long long whole = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (error != std::errc() || (end != text.data() + text.size() && std::strchr(".eE", *end)))
        return std::nullopt;
    return whole;
}

}  // namespace

bool Value::asBool() const {
    return asDouble() != 0;
}

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<long long>(asWhole(), Limits::min(), Limits::max()));
}

// Read as a whole number where it is one, since a double keeps no more than 53 bits of it.
long long Value::asWhole() const {
    if (const auto* number = std::get_if<long long>(&data_)) return *number;
    if (const auto* text = std::get_if<std::string>(&data_)) {
        if (const auto whole = wholeNumberOf(*text)) return *whole;
    }
    return saturated<long long>(asDouble());
}

float Value::asFloat() const {
    return saturated<float>(asDouble());
}

double Value::asDouble() const {
    if (const auto* flag = std::get_if<bool>(&data_)) return *flag;
    if (const auto* number = std::get_if<long long>(&data_)) return double(*number);
    if (const auto* number = std::get_if<double>(&data_)) return *number;
    double number = 0;
    if (const auto* text = std::get_if<std::string>(&data_)) {
        std::from_chars(text->data(), text->data() + text->size(), number);
    }
    return number;
}

std::string Value::asText() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return *text;
    if (is<bool>() || is<long long>()) return std::to_string(asWhole());
    if (!is<double>()) return {};
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), asDouble()).ptr};
}

const Value::List& Value::asList() const {
    static const List kEmpty;
    return is<List>() ? std::get<List>(data_) : kEmpty;
}

const Value::Map& Value::asMap() const {
    static const Map kEmpty;
    return is<Map>() ? std::get<Map>(data_) : kEmpty;
}

const Value& Value::at(std::size_t index) const {
    return index < asList().size() ? asList()[index] : kNull;
}

const Value& Value::at(std::string_view key) const {
    const auto entry = asMap().find(key);
    return entry != asMap().end() ? entry->second : kNull;
}

bool Value::operator==(const Value& other) const {
    return data_ == other.data_;
}

}  // namespace engine
