/*
 * Writes a list's keyboard-move announcement templates as one JSON object, with one string member
 * per template named after the struct field it holds.
 */
#include "views/ranking_announcements.h"

namespace lumaro {

void writeRankingAnnouncements(JsonWriter& out, const RankingAnnouncements& words) {
  out.startObject();
  member(out, "instructions", words.instructions);
  member(out, "pickUp", words.pickUp);
  member(out, "over", words.over);
  member(out, "drop", words.drop);
  member(out, "putBack", words.putBack);
  member(out, "cancel", words.cancel);
  member(out, "unknownGoal", words.unknownGoal);
  out.endObject();
}

}  // namespace lumaro
