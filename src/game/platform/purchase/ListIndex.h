// Item numbers come from the Java side and from callers, so each is checked against its list.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace game {

inline constexpr int kNoIndex = -1;

inline bool isIndexOf(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

inline int indexOf(const std::vector<std::string>& list, const std::string& entry) {
    const auto found = std::ranges::find(list, entry);
    return found == list.end() ? kNoIndex : static_cast<int>(found - list.begin());
}

}  // namespace game
