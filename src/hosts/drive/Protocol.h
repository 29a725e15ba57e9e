// The driver's line protocol: one command in, one line of JSON out.
#pragma once

#include <string>
#include <string_view>

#include "hosts/drive/Driver.h"

namespace hosts {

// A malformed command does nothing, and is answered with the reason.
std::string obey(Driver& driver, std::string_view line);

}  // namespace hosts
