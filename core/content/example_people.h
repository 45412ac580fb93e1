// The example people: twelve made-up persons, three per scorecard, each with
// six library goals the user may borrow while getting started.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "plan/records.h"

namespace lumaro {

struct Persona {
  std::string_view id;  // "persona-h-1": the letter names the scorecard
  ScorecardId scorecardId = ScorecardId::healthy;
  std::string_view name;
  std::string_view blurb;
  std::vector<std::string_view> goalIds;  // library ids, in display order
  std::vector<std::string_view> tags;     // what the person cares about, for suggestions
};

// Every person, scorecard by scorecard, in table order.
std::span<const Persona> examplePeople();

// The people of one scorecard, in table order.
std::vector<const Persona*> examplePeopleOf(ScorecardId scorecard);

// The person with that id, or null.
const Persona* findPersona(std::string_view id);

}  // namespace lumaro
