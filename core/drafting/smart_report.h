// The SMART check of a goal card while it is being built: five marks
// (Specific, Measurable, Achievable, Relevant, Time-bound), each met or not,
// each with one sentence that reads the card back or says what is missing.
// It never blocks saving.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drafting/measure_draft.h"
#include "plan/records.h"

namespace lumaro {

// The card as typed.
struct SmartCard {
  std::string name, want, why, area;
  double weeks = 12;
  Rhythm rhythm = Rhythm::twiceWeekly;
  std::string endLabel;  // the end date as a short date ("Mar 3"); empty for none
  std::vector<MeasureDraft> measures;
};

struct SmartLine {
  std::string_view letter;  // specific, measurable, achievable, relevant, timeBound
  std::string_view word;    // "Specific", ..., "Time-bound"
  bool ok = false;
  std::string text;
};

struct SmartReport {
  std::vector<SmartLine> lines;  // always five, in SMART order
  int score = 0;                 // lines met
  std::string summary;
};

SmartReport smartReport(const SmartCard& card);

// The end label of a card: today plus 7 × weeks days, as a short date; empty
// when the weeks are not a finite number.
std::string cardEndLabel(const DateKey& today, double weeks);

}  // namespace lumaro
