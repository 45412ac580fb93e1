/*
 * Returns three fixed sample sentences for each scorecard, as views of string literals that stay
 * valid for the program's life.
 */
#include "drafting/sentence_examples.h"

namespace lumaro {

std::array<std::string_view, 3> sentenceExamples(ScorecardId scorecard) {
  switch (scorecard) {
    case ScorecardId::healthy:
      return {"Walk 10,000 steps a day", "Be in bed by 10:30 five nights a week", "Keep drinks to four a week"};
    case ScorecardId::people:
      return {"Call Mom twice a week", "Walk with a friend once a week", "Host a dinner by December"};
    case ScorecardId::money:
      return {"Save 50 dollars every week", "Spend less than 40 dollars a week eating out",
              "Save 1,500 dollars for surprises"};
    case ScorecardId::better:
      return {"Read for 20 minutes every day", "Finish my certificate by June", "Write three mornings a week"};
  }
  // A scorecard value outside the four handled ones gives three empty views.
  return {};
}

}  // namespace lumaro
