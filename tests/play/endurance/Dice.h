// Chance that a seed decides. The game's own chance has no seed, so a run repeats only roughly.
#pragma once

#include <iterator>
#include <random>

namespace play {

class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}

    // Both included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(generator_); }
    bool oneIn(int times) { return between(1, times) == 1; }

    template <class Range>
    auto among(const Range& choices) {
        return *std::next(std::begin(choices), between(1, int(std::size(choices))) - 1);
    }
    template <class T>
    T among(std::initializer_list<T> choices) {
        return among<std::initializer_list<T>>(choices);
    }

private:
    std::mt19937 generator_;
};

}  // namespace play
