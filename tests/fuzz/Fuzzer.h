// What the fuzzers share. Each defines `fuzz`, which must survive any bytes.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Engine.h"
#include "support/FakeHost.h"

void fuzz(std::string_view bytes);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}

// Fontconfig links its memory by offsets, which the leak check cannot follow.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

inline void require(bool holds) {
    if (!holds) std::abort();
}

inline support::FakeHost& fuzzedHost() {
    static support::FakeHost host;
    host.missing.clear();
    return host;
}
