// XML property lists whose root is a dictionary.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/core/Value.h"

namespace engine {

Result<Value::Map> readPropertyList(std::string_view xml);
std::string writePropertyList(const Value::Map& map);

}  // namespace engine
