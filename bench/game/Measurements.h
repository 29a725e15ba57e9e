// Each runs the real game in that language, and reports what it costs.
#pragma once

#include <string>

#include "Report.h"

namespace bench {

void measureStartUp(const std::string& language, Report& report);
void measureMainScreen(const std::string& language, Report& report);
void measurePlayThrough(const std::string& language, Report& report);
void measureMinimised(const std::string& language, Report& report);

}  // namespace bench
