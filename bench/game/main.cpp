// velloquin-game-bench MEASUREMENT LANGUAGE: one block of the table that bench/run prints.
#include <iostream>
#include <map>

#include "Measurements.h"

int main(int argc, char** argv) {
    const std::map<std::string_view, decltype(&bench::measureStartUp)> measurements{
        {"start-up", bench::measureStartUp},
        {"main-screen", bench::measureMainScreen},
        {"play-through", bench::measurePlayThrough},
        {"minimised", bench::measureMinimised},
    };
    // The count is checked first, so argv[1] is read only when it is there.
    if (argc != 3 || !measurements.contains(argv[1])) {
        std::cerr << "Usage: velloquin-game-bench start-up|main-screen|play-through|minimised LANGUAGE\n";
        return 2;
    }
    bench::Report report;
    measurements.at(argv[1])(argv[2], report);
    // The exit code tells a script the outcome: 0 if no target was missed, 1 if one was, 2 for
    // wrong arguments.
    return report.missedAny() ? 1 : 0;
}
