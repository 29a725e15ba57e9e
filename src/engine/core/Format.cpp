/*
 * Renders a printf pattern with fmt, unpacking each argument's variant into a store that is filled
 * at run time, because the number of arguments varies by call.
 */
#include "engine/core/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace engine::detail {

std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArgument& argument : arguments) {
        std::visit([&](auto value) { store.push_back(value); }, argument);
    }
    return fmt::vsprintf(fmt::string_view(pattern), fmt::basic_format_args<fmt::printf_context>(store));
}

}  // namespace engine::detail
