// The host's Java class for purchases, social posts and links.
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kAppActivity = "org/loomkit/cpp/AppActivity";

}  // namespace game
