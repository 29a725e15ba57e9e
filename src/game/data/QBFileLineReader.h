// Reads a text asset as lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Lines may end in LF or CR LF, and a backslash with an n stands for a line break inside one.
// A missing asset has no lines.
std::vector<std::string> QBFileLineReader(std::string_view name);

// The pieces between separators. A separator ends a piece, so a final one opens no new, empty piece.
std::vector<std::string> splitAt(std::string_view text, char separator);

}  // namespace game
