// Fills in a line of a text table. A translator writes those, so they are never trusted as printf patterns.
#pragma once

#include <string>
#include <string_view>

namespace game {

// Puts the value in the place of the text's first %d or %s. Everything else is plain text.
std::string fillPlaceholder(std::string text, std::string_view value);
std::string fillPlaceholder(std::string text, int value);

}  // namespace game
