// Prints figures beside their targets, and remembers whether one was missed.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace bench {

template <class T>
T median(std::vector<T> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

class Report {
public:
    void heading(std::string_view title);

    // A target is the most that the figure may be.
    struct Row {
        std::string_view what;
        double figure = 0;
        std::string_view unit;
        std::optional<double> target;
        std::string_view note;
    };
    void add(const Row& row);

    bool missedAny() const { return missedAny_; }

private:
    bool missedAny_ = false;
};

}  // namespace bench
