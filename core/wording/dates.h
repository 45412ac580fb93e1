// Days and weeks in words. English (United States) whatever the system's
// language.
#pragma once

#include <string>
#include <string_view>

#include "plan/records.h"

namespace lumaro {

// "Jan" ... "Dec" and "January" ... "December" for months 1 to 12.
std::string_view shortMonthName(int month);
std::string_view longMonthName(int month);

// Jan 5
std::string shortDate(const DateKey& key);

// January 5, 2025
std::string longDate(const DateKey& key);

// "Sunday" ... "Saturday"
std::string_view weekdayName(const DateKey& key);

// "Today", "Tomorrow" or "Yesterday" seen from `ref`, else the short date.
std::string relativeDay(const DateKey& key, const DateKey& ref);

// Week of Jan 5
std::string weekLabel(const WeekKey& week);

}  // namespace lumaro
