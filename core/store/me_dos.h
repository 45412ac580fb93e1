// Me Dos: to-dos with a reason.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "store/plan_change.h"
#include "store/store_context.h"

namespace lumaro {

struct MeDoInput {
  std::string item;
  std::optional<std::string> description;
  std::optional<DateKey> start;
  std::optional<DateKey> due;
  std::optional<double> priority;  // rounded and held to 1..10; 5 when absent
  std::vector<ScorecardId> scorecards;
  std::optional<std::string> goalId;
  std::optional<std::string> motivation;
  std::optional<std::string> ifNot;
};

// The form's fields as the record keeps them: the item trimmed, optional
// texts trimmed and left out when blank, the priority rounded and held to
// 1..10, at most four scorecards.
MeDo addMeDo(Plan& plan, const MeDoInput& input, StoreContext& context, PlanChange& change);
// The same fields laid over the Me Do of that id; done, its time and the
// creation time stay.
void editMeDo(Plan& plan, const std::string& meDoId, const MeDoInput& input, PlanChange& change);
void putMeDo(Plan& plan, const MeDo& meDo, PlanChange& change);
void removeMeDo(Plan& plan, const std::string& meDoId, PlanChange& change);

// Flips done; done gives "Me Do done" 2 and a `doneAt`, open again takes
// both back.
void toggleMeDo(Plan& plan, const std::string& meDoId, StoreContext& context, PlanChange& change);

}  // namespace lumaro
