// Tells where an address really leads, since a web page can put any name anywhere in one.
#pragma once

#include <string_view>

namespace game {

// Whether this is an http or https address whose host is exactly `hostName`, in either case.
bool isWebAddressOn(std::string_view url, std::string_view hostName);

}  // namespace game
