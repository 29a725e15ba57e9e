/*
 * Cuts an address down step by step, from scheme to authority to bare host, and compares what is
 * left with the wanted name. Nothing is decoded or normalised on the way, so a host spelt in any
 * unusual form simply fails to match.
 */
#include "game/platform/ads/WebAddress.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view kAfterScheme = "://";

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

bool isWebAddressOn(std::string_view url, std::string_view hostName) {
    const std::size_t schemeEnd = url.find(kAfterScheme);
    if (schemeEnd == url.npos) return false;
    const std::string_view scheme = url.substr(0, schemeEnd);
    if (!equalIgnoringCase(scheme, "http") && !equalIgnoringCase(scheme, "https")) return false;

    std::string_view authority = url.substr(schemeEnd + kAfterScheme.size());
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // Browsers disagree on whether a backslash ends the host, so such an address has no one host.
    if (authority.find('\\') != authority.npos) return false;
    // What stands before the last @ is user information and not the host: from a@b:80 this keeps
    // b:80, and the port goes in the comparison below.
    if (const std::size_t user = authority.rfind('@'); user != authority.npos) {
        authority.remove_prefix(user + 1);
    }
    return equalIgnoringCase(authority.substr(0, authority.find(':')), hostName);
}

}  // namespace game
