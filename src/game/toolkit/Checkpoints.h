// Leaves a trail through one operation in the debug file, so that a crash on a tester's phone can be placed.
#pragma once

#include <string>
#include <string_view>

namespace game {

class Checkpoints {
public:
    constexpr explicit Checkpoints(std::string_view operation) : operation_(operation) {}

    // Each writes "[BugCheck]:[OPERATION]" and then the text, or the number in brackets, and saves.
    void operator()(std::string_view text) const;
    void operator()(int number) const;

private:
    std::string_view operation_;
};

}  // namespace game
