// The question sets as the pages read them.
#pragma once

#include "plan/json_writer.h"

namespace lumaro {

// Every set in one answer: prompts and their sections, the statements, the
// style questions, traits and items with the source note, the mission and
// vision examples, and the worrying phrases.
void writeQuestionSets(JsonWriter& out);

}  // namespace lumaro
