// A value, or the reason why there is none.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

// Carries a value or a failure in one variant: a function returns either directly through the
// implicit constructors, and its caller tests the result as a bool before reaching inside.
struct Failure {
    std::string reason;
};

template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : outcome_(std::move(value)) {}
    Result(Failure failure) : outcome_(std::move(failure)) {}

    explicit operator bool() const { return outcome_.index() == 0; }

    // Throws `std::bad_variant_access` if the result is a failure.
    T& operator*() { return std::get<0>(outcome_); }
    const T& operator*() const { return std::get<0>(outcome_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    const Failure& failure() const { return std::get<1>(outcome_); }

private:
    std::variant<T, Failure> outcome_;
};

}  // namespace engine
