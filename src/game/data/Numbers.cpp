/*
 * Parses through a string stream and returns what the read left in the number, without checking
 * for failure.
 */
#include "game/data/Numbers.h"

#include <sstream>
#include <string>

namespace game {

template <class T>
T leadingNumber(std::string_view text) {
    std::istringstream stream{std::string(text)};
    // For an empty text the read stores nothing, and this 0 is returned.
    T number = 0;
    stream >> number;
    return number;
}

// The body is visible only here, so a further type needs its own line.
template int leadingNumber(std::string_view);
template long leadingNumber(std::string_view);
template long long leadingNumber(std::string_view);
template float leadingNumber(std::string_view);
template double leadingNumber(std::string_view);

}  // namespace game
