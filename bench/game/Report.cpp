/*
 * Prints each row as soon as it is added, with a verdict if it has a target. One miss sets a flag
 * that later rows cannot clear.
 */
#include "Report.h"

#include <cmath>
#include <iostream>

#include "engine/core/Format.h"

namespace bench {
namespace {

using engine::formatted;

std::string withUnit(double figure, std::string_view unit) {
    // So 50 prints as 50, 123.4 as 123, 12.34 as 12.3 and 1.234 as 1.23.
    const bool whole = figure == std::floor(figure) || figure >= 100;
    return formatted(whole ? "%7.0f %-2s" : figure >= 10 ? "%7.1f %-2s" : "%7.2f %-2s", figure, unit);
}

}  // namespace

void Report::heading(std::string_view title) {
    std::cout << formatted("\n%-35s%10s%13s\n", title, "figure", "at most");
}

void Report::add(const Row& row) {
    // A figure equal to its target passes.
    const bool missed = row.target && row.figure > *row.target;
    missedAny_ |= missed;
    std::cout << formatted("  %-36s%s   %10s  %-7s%s", row.what, withUnit(row.figure, row.unit),
                           row.target ? withUnit(*row.target, row.unit) : "",
                           missed       ? "MISSED"
                           : row.target ? "ok"
                                        : "",
                           row.note)
              << std::endl;
}

}  // namespace bench
