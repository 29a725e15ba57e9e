// What the driver has seen and heard, as JSON.
#pragma once

#include <nlohmann/json.hpp>

#include "hosts/drive/Driver.h"

namespace hosts {

using Json = nlohmann::ordered_json;

Json reportTree(engine::Engine& engine);
Json reportEffects(const DriverHost& host);
Json reportCosts(const FrameCosts& costs);

}  // namespace hosts
