// The one JSON form of a Reading: {view, face, word, scoreText, sentence,
// provisional}, the page's `Reading`.
#pragma once

#include "plan/json_writer.h"
#include "views/reading.h"

namespace lumaro {

void writeReading(JsonWriter& out, const Reading& reading);

}  // namespace lumaro
