// Home's day streak against the plain reading of it: days in a row with any
// check-in, ending today, or yesterday while today has none.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <set>
#include <string>

#include "api/handle.h"
#include "scoring/calendar.h"

namespace lumaro {
namespace {

// `args` must already be JSON text; the clock is fixed at 0 so answers do not depend on when the
// test runs.
std::string ask(CoreState& state, const std::string& command, const std::string& args) {
  return handle(state, R"({"command":")" + command + R"(","args":)" + args + "}", 0);
}

// The reference reading: collect the distinct check-in dates, start at today if it has one, else
// at yesterday, and count back while each day is present. With check-ins on 12-13 and 12-14 and
// none on 12-15, today 12-15 starts at 12-14 and counts 2.
int plainStreak(const Plan& plan, const DateKey& today) {
  std::set<DateKey> days;
  for (const CheckIn& checkIn : plan.checkIns) days.insert(checkIn.date);
  DateKey day = days.contains(today) ? today : addDays(today, -1);
  int streak = 0;
  for (; days.contains(day); day = addDays(day, -1)) ++streak;
  return streak;
}

std::string streakText(int days) {
  if (days == 0) return "Check in today to start a streak.";
  return "You have checked in " + std::to_string(days) + (days == 1 ? " day" : " days") + " in a row.";
}

// An error answer has no "value", so it yields "no answer" and fails the comparison instead of
// crashing on a missing member.
std::string homeStreak(CoreState& state, const DateKey& today) {
  rapidjson::Document answer;
  answer.Parse(ask(state, "home", R"({"today":")" + today + R"("})").c_str());
  if (!answer.HasMember("value")) return "no answer";
  return answer["value"]["inAction"]["streak"].GetString();
}

TEST(HomeStreak, CountsDaysInARowAsThePlainReadingDoes) {
  CoreState state;
  ask(state, "setToday", R"({"today":"2026-12-15"})");
  ASSERT_NE(ask(state, "openExamplePlan", "{}").find(R"("ok":true)"), std::string::npos);
  // A reference into the open plan, so the check-ins added below are seen by plainStreak too.
  const Plan& plan = state.open->plan;
  const char* todays[] = {"2026-12-15", "2026-12-16", "2026-12-17", "2026-11-03", "2026-06-30",
                          "2020-01-01", "2027-03-01"};
  for (const char* today : todays) EXPECT_EQ(homeStreak(state, today), streakText(plainStreak(plan, today))) << today;

  // A check-in tomorrow bridges to today's run; one far ahead stands alone.
  const std::string measure = plan.measures.front().id;
  // Each later today is compared against the same plain reading, covering days around both new
  // check-ins.
  ask(state, "checkIn", R"({"measureId":")" + measure + R"(","value":1,"date":"2026-12-16"})");
  ask(state, "checkIn", R"({"measureId":")" + measure + R"(","value":1,"date":"2027-01-10"})");
  for (const char* today : {"2026-12-16", "2026-12-17", "2027-01-10", "2027-01-11", "2027-01-12"})
    EXPECT_EQ(homeStreak(state, today), streakText(plainStreak(plan, today))) << today;
}

}  // namespace
}  // namespace lumaro
