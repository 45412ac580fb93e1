/*
 * Writes a Reading as one JSON object that nests the full score view and repeats its provisional
 * flag as a top-level boolean beside the texts.
 */
#include "views/reading_json.h"

#include "scoring/view_json.h"

namespace lumaro {

void writeReading(JsonWriter& out, const Reading& reading) {
  out.startObject();
  out.key("view");
  writeScoreView(out, reading.view);
  member(out, "face", faceName(reading.face));
  member(out, "word", reading.word);
  member(out, "scoreText", reading.scoreText);
  member(out, "sentence", reading.sentence);
  out.key("provisional");
  out.boolean(reading.view.provisional);
  out.endObject();
}

}  // namespace lumaro
