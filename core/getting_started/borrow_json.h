// The borrow and rank steps' views as JSON for the boundary.
#pragma once

#include "getting_started/borrow_view.h"
#include "getting_started/flow_facts.h"
#include "getting_started/rank_view.h"
#include "getting_started/target_editor.h"
#include "plan/json_writer.h"

namespace lumaro {

void writeBorrowView(JsonWriter& out, const BorrowView& view);
void writeRankView(JsonWriter& out, const RankView& view);
void writeFlowFacts(JsonWriter& out, const FlowFacts& facts);
void writeTargetChange(JsonWriter& out, const TargetChange& change);
void writeTargetEditor(JsonWriter& out, const TargetEditor& editor);

}  // namespace lumaro
