// Type-safe printf. The pattern is always the program's own text, never something read from a file.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

namespace detail {

// Arguments are boiled down to three types, so that only one file has to compile the formatter.
using FormatArgument = std::variant<long long, double, std::string_view>;

template <class T>
FormatArgument formatArgument(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<long long>(value);
    } else {
        return std::string_view(value);
    }
}

std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

}  // namespace detail

template <class... Args>
std::string formatted(std::string_view pattern, const Args&... args) {
    return detail::formatArguments(pattern, {detail::formatArgument(args)...});
}

}  // namespace engine
