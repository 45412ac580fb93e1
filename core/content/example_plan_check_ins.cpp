/*
 * Generates the check-ins for one sample measure, week by week, from up to 14 weeks back through
 * the current partial week. For each week, a level moves linearly from the shape's from to its to,
 * plus noise. The measure's kind then turns that level into dated values: picked days, daily or
 * weekly amounts, a total split across days, a single reading or a rating. Every value goes
 * through Recorder, which takes its id from a counter kept in the shared draws.
 */
#include <algorithm>
#include <cmath>

#include "content/example_plan_parts.h"
#include "scoring/calendar.h"

namespace lumaro {
namespace {

// Rounds halves up, as the page's Math.round does.
double roundHalfUp(double x) { return std::floor(x + 0.5); }
// roundToHalf(3.3) gives floor(7.1)/2 = 3.5. roundToFive(72) gives floor(14.9)*5 = 70.
double roundToHalf(double x) { return roundHalfUp(x * 2) / 2; }
double roundToFive(double x) { return roundHalfUp(x / 5) * 5; }

// Writes n in base 36 with lowercase digits, for example 0 gives "0" and 37 gives "11". The
// do-while loop makes zero yield one digit.
std::string base36(int n) {
  constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string out;
  do {
    out.insert(out.begin(), kDigits[n % 36]);
    n /= 36;
  } while (n > 0);
  return out;
}

// Up to n days of the week, drawn without repeats, in date order.
std::vector<DateKey> pick(int n, const std::vector<DateKey>& days, SampleDraws& draws) {
  std::vector<DateKey> left = days;
  std::vector<DateKey> taken;
  while (static_cast<int>(taken.size()) < n && !left.empty()) {
    // A draw is scaled to an index into the days not yet taken. That day is then removed, so it
    // cannot be drawn again.
    auto at = static_cast<std::size_t>(std::floor(draws.draw() * static_cast<double>(left.size())));
    taken.push_back(left[at]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  std::sort(taken.begin(), taken.end());
  return taken;
}

// The day of the week at `index` (Monday 0), or the week's last day so far.
const DateKey& dayOrLast(const std::vector<DateKey>& week, std::size_t index) {
  return index < week.size() ? week[index] : week.back();
}

// Binds the measure, time, draws and output so that each case passes only a date and value. Ids
// are "sc" plus the counter carried in draws, which is shared across all measures, so ids do not
// repeat within one build.
struct Recorder {
  const Measure& measure;
  Time now;
  SampleDraws& draws;
  std::vector<CheckIn>& checkIns;

  void add(const DateKey& date, double value) {
    CheckIn checkIn;
    checkIn.id = "sc" + base36(draws.checkIns++);
    checkIn.measureId = measure.id;
    checkIn.date = date;
    checkIn.value = value;
    checkIn.at = now;
    checkIns.push_back(std::move(checkIn));
  }
};

}  // namespace

void addSampleCheckIns(const Measure& measure, const SampleMeasure& shape, int startedWeeksAgo,
                       const DateKey& today, Time now, SampleDraws& draws,
                       std::vector<CheckIn>& checkIns) {
  Recorder record{measure, now, draws, checkIns};
  const WeekKey monday = weekOf(today);
  const double target = measure.target;
  // The loop runs from i = weeksBack down to 0, oldest week first. Week 0 is cut off at today.
  const int weeksBack = std::min(14, startedWeeksAgo);

  for (int i = weeksBack; i >= 0; --i) {
    const DateKey first = addDays(monday, -7 * i);
    const std::vector<DateKey> week = daysFromTo(first, i == 0 ? today : addDays(first, 6));
    // With weeksBack 14 and i 7, sinceStart is 0.5, so the level sits halfway from from to to,
    // plus noise. If weeksBack is 0, the single week counts as fully along.
    const double sinceStart = weeksBack == 0 ? 1 : static_cast<double>(weeksBack - i) / weeksBack;
    const double level =
        shape.from + (shape.to - shape.from) * sinceStart + draws.noise(shape.noise);
    // share scales weekly amounts for a partial week: a week that ends on Wednesday has 3 days,
    // giving share 3/7.
    const double share = static_cast<double>(week.size()) / 7;
    const int dayCount = static_cast<int>(week.size());

    switch (measure.kind) {
      case MeasureKind::howOften:
        if (measure.period == Period::week) {
          // Example: target 4, level 0.75, a full week and wobble 0.2 give round(3.2) = 3 picked
          // days, each recorded as 1. The count is capped at the smaller of the days so far and
          // target+1. The current week gets no wobble.
          const double wobble = i == 0 ? 0 : draws.noise(0.3);
          const double most = std::min<double>(dayCount, target + 1);
          const int times =
              static_cast<int>(std::clamp(roundHalfUp(target * level * share + wobble), 0.0, most));
          for (const DateKey& day : pick(times, week, draws)) record.add(day, 1);
          // A finished week with nothing done is sometimes said out loud.
          if (times == 0 && i != 0 && draws.draw() > 0.5) record.add(week.back(), 0);
        } else {
          // For non-weekly periods, each day is kept when its draw exceeds 0.2 and records
          // target*level, rounded and held between 0 and target+1.
          for (const DateKey& day : week) {
            if (draws.draw() > 0.2)
              record.add(day, std::clamp(roundHalfUp(target * level), 0.0, target + 1));
          }
        }
        break;

      case MeasureKind::howMuch:
        // A day is skipped when its draw is below 0.14. Otherwise it records target times the
        // level with extra noise held within 0.2 to 1.3. Hours round to half-hours and other units
        // round to whole numbers.
        if (measure.period == Period::day) {
          for (const DateKey& day : week) {
            if (draws.draw() < 0.14) continue;
            double value = target * std::clamp(level + draws.noise(0.12), 0.2, 1.3);
            record.add(day, measure.unit == "hours" ? roundToHalf(value) : roundHalfUp(value));
          }
        } else {
          // Example: target 4, level 0.9 and a full week give an amount of 3.6 and times
          // round(2.4) = 2, so two days of 1.8, which rounds to 2 each. Targets of 10 or more go
          // in a single entry. An amount of 0.2 or less gives times 0, so pick returns nothing and
          // the division never runs.
          const double amount = target * std::clamp(level, 0.0, 1.4) * share;
          const int times = amount <= 0.2 ? 0
                            : target >= 10
                                ? 1
                                : static_cast<int>(std::clamp(roundHalfUp(amount / 1.5), 1.0, 3.0));
          for (const DateKey& day : pick(times, week, draws)) {
            const double each = amount / times;
            record.add(day, measure.unit == "dollars" ? roundToFive(each) : roundToHalf(each));
          }
        }
        break;

      case MeasureKind::stayUnder: {
        // Example: target 4, level 1.5 and a full week give an amount of 6 spread over 3 days.
        // Each day but the last takes min(left, ceil(6/3)) = 2, and the last takes the remaining
        // 2. An amount of 0 still records a single 0. If pick returns fewer days, the last day
        // absorbs the rest.
        const double amount = std::clamp(roundHalfUp(target * level * share), 0.0, target * 3);
        const int spread = static_cast<int>(std::clamp(std::ceil(amount / 2), 1.0, 3.0));
        const std::vector<DateKey> days = pick(amount == 0 ? 1 : spread, week, draws);
        double left = amount;
        for (std::size_t k = 0; k < days.size(); ++k) {
          const bool last = k + 1 == days.size();
          const double value =
              last ? left : std::min(left, std::ceil(amount / static_cast<double>(days.size())));
          left -= value;
          record.add(days[k], value);
        }
        break;
      }

      // Clamping the way to 0..1 keeps the value between start and target. Example: start 72,
      // target 64 and a way of 0.5 give 68, dated Saturday (index 5) or the last day so far. This
      // case takes its own noise draw in addition to the one spent on the level.
      case MeasureKind::moveNumber: {
        const double way = std::clamp(
            shape.from + (shape.to - shape.from) * sinceStart + draws.noise(shape.noise), 0.0, 1.0);
        const double start = measure.start.value_or(0);
        const double value = start + (target - start) * way;
        record.add(dayOrLast(week, 5),
                   measure.unit == "dollars" ? roundToFive(value) : roundHalfUp(value));
        break;
      }

      case MeasureKind::howItFeels:
        // Example: target 80 and level 0.9 give 72/20 = 3.6, which rounds to 4, so the rating is
        // 80. Ratings stay between 20 and 100 and are dated Friday or the last day so far.
        record.add(dayOrLast(week, 4),
                   std::clamp(roundHalfUp(target * level / 20) * 20, 20.0, 100.0));
        break;

      // No check-ins are recorded, but the level's noise draw has already been taken for this
      // week.
      case MeasureKind::doneOrNot:
        break;
    }
  }
}

}  // namespace lumaro
