// Calls to static methods of the host's Java side.
#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace engine {

struct JavaMethod {
    std::string_view className;  // With slashes: "org/example/Thing".
    std::string_view name;
    std::string_view signature;  // Strings, ints, floats and booleans; the result may also be void.
};

// A Java side that lacks a class or a method is ordinary: hosts implement only what they offer.
struct JavaAnswer {
    enum class Status { Called, NoEnvironment, CannotAttach, NoClass, NoMethod, Threw };

    Status status = Status::NoClass;
    Value value;

    explicit operator bool() const { return status == Status::Called; }
};

}  // namespace engine
