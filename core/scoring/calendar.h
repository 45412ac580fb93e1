// Local calendar days and Monday-first weeks.
//
// A day is a DateKey "YYYY-MM-DD" in local time; a week is named by its
// Monday's key. Day arithmetic is civil-date arithmetic, which is what
// calendar arithmetic on each day's local noon gives: a daylight-saving change
// never shifts a day and the days between two keys are always whole.
//
// A key is read leniently: a missing or unreadable month or day counts as 1,
// an unreadable year as 1970, and an overflowing month or day rolls over as
// the local calendar would (2024-02-30 is 2024-03-01).
#pragma once

#include <optional>
#include <vector>

#include "plan/records.h"

namespace lumaro {

// The key of the local day that holds the instant `ms`. A time that is not a
// finite number reads as the epoch.
DateKey dayKey(Time ms);

// Today's key: the day fixed at start-up when there is one, else the local day
// of `nowMs`. The caller holds the fixed day; the engine keeps no state.
DateKey todayKey(const std::optional<DateKey>& fixedToday, Time nowMs);

// The instant of 12:00:00.000 local time on that day.
Time noonOf(const DateKey& key);

DateKey addDays(const DateKey& key, int n);

// Whole days from `from` to `to`; positive when `to` is later.
int daysBetween(const DateKey& from, const DateKey& to);

// The Monday on or before the day.
WeekKey weekOf(const DateKey& key);

// The Sunday of the week that starts on `week`.
DateKey weekEndOf(const WeekKey& week);

// Every day from `from` to `to` inclusive, in order; empty when `from` is later.
std::vector<DateKey> daysFromTo(const DateKey& from, const DateKey& to);

// The n weeks before the week that holds `ref`, oldest first. The week of
// `ref` itself is never among them.
std::vector<WeekKey> pastWeeks(int n, const DateKey& ref);

}  // namespace lumaro
