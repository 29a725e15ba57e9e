// What an onlooker can tell of a node, whatever its kind.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace hosts {

// The C++ name, without namespaces.
std::string classNameOf(const engine::Node& node);
// Of a sprite, or a button's normal one.
std::optional<std::string> pictureOf(const engine::Node& node);
// Of a label, or a button's title.
std::optional<std::string> textOf(const engine::Node& node);
// Of a button or a menu item.
std::optional<bool> enabledOf(const engine::Node& node);

}  // namespace hosts
