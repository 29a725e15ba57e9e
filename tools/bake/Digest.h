// A short name for a series of texts and numbers, which changes whenever one of them does.
#pragma once

#include <sodium.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace bake {

class Digest {
public:
    static constexpr std::size_t kLength = 32;

    Digest();

    Digest& add(std::string_view text);
    template <class Number>
    requires std::is_arithmetic_v<Number> Digest& add(Number number) {
        const double value = number;
        return add(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
    }

    // kLength hexadecimal digits.
    std::string text() const;

private:
    crypto_generichash_state state_;
};

// digestOf("score", kRecipeVersion, text)
template <class... Inputs>
std::string digestOf(const Inputs&... inputs) {
    Digest digest;
    (digest.add(inputs), ...);
    return digest.text();
}

}  // namespace bake
