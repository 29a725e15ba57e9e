#include "bake/Digest.h"

#include <array>
#include <cstdint>

namespace bake {

Digest::Digest() {
    // Chooses the fastest code for this processor; the portable code gives the same digests.
    [[maybe_unused]] static const int started = sodium_init();
    crypto_generichash_init(&state_, nullptr, 0, kLength / 2);
}

Digest& Digest::add(std::string_view text) {
    // The length keeps ("ab", "c") apart from ("a", "bc").
    const std::uint64_t length = text.size();
    crypto_generichash_update(&state_, reinterpret_cast<const unsigned char*>(&length), sizeof length);
    crypto_generichash_update(&state_, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return *this;
}

std::string Digest::text() const {
    crypto_generichash_state finished = state_;
    std::array<unsigned char, kLength / 2> hash;
    crypto_generichash_final(&finished, hash.data(), hash.size());
    std::array<char, kLength + 1> digits;
    return sodium_bin2hex(digits.data(), digits.size(), hash.data(), hash.size());
}

}  // namespace bake
