/*
 * Swaps the first marker in a text for a value; the number overload makes digits and passes them
 * to the other.
 */
#include "game/data/Placeholder.h"

#include <algorithm>
#include <utility>

namespace game {

std::string fillPlaceholder(std::string text, std::string_view value) {
    // npos is the largest size_t, so min() picks the earlier marker, or the only one there is.
    const std::size_t place = std::min(text.find("%d"), text.find("%s"));
    if (place != std::string::npos) text.replace(place, 2, value);
    return text;
}

std::string fillPlaceholder(std::string text, int value) {
    return fillPlaceholder(std::move(text), std::to_string(value));
}

}  // namespace game
