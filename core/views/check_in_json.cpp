/*
 * Writes the check-in dialog's list and rows as JSON through a JsonWriter, with each struct's
 * fields as keys in a fixed order. writeCheckInRows nests the day, the faces and the groups, and
 * hands each row to writeRow, which writes the quick amounts as an array of objects. Each
 * startObject and startArray is closed by its matching end call in the same function, so the
 * writer's nesting returns to where it began.
 */
#include "views/check_in_json.h"

#include "plan/names.h"

namespace lumaro {
namespace {

void writeRow(JsonWriter& out, const CheckInRow& row) {
  out.startObject();
  member(out, "measureId", row.measureId);
  member(out, "kind", nameOf(row.kind));
  member(out, "label", row.label);
  member(out, "unit", row.unit);
  // Booleans and numbers are written as a key call followed by a value call.
  out.key("money");
  out.boolean(row.money);
  member(out, "status", row.status);
  // `latest` is always written, as null when there is no reading, unlike the optional texts below,
  // which go through optionalMember.
  out.key("latest");
  if (row.latest) out.number(*row.latest);
  else out.null();
  optionalMember(out, "phrase", row.phrase);
  optionalMember(out, "dayTotal", row.dayTotal);
  optionalMember(out, "startsLater", row.startsLater);
  out.key("done");
  out.boolean(row.done);
  out.key("negative");
  out.boolean(row.negative);
  out.key("quick");
  out.startArray();
  for (const QuickAmount& quick : row.quick) {
    out.startObject();
    out.key("value");
    out.number(quick.value);
    member(out, "text", quick.text);
    member(out, "spoken", quick.spoken);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

}  // namespace

void writeCheckInList(JsonWriter& out, const CheckInList& list) {
  out.startObject();
  member(out, "mode", list.mode);
  member(out, "state", list.state);
  out.key("measureIds");
  out.startArray();
  // Ids are written as bare strings in list order, and an empty list gives an empty array.
  for (const std::string& id : list.measureIds) out.string(id);
  out.endArray();
  out.endObject();
}

void writeCheckInRows(JsonWriter& out, const CheckInRows& rows) {
  out.startObject();
  member(out, "today", rows.today);
  member(out, "heading", rows.heading);
  member(out, "earliest", rows.earliest);
  out.key("day");
  out.startObject();
  member(out, "key", rows.day.key);
  member(out, "phrase", rows.day.phrase);
  optionalMember(out, "savedEarlier", rows.day.savedEarlier);
  out.endObject();
  out.key("faces");
  out.startArray();
  for (const CheckInFace& face : rows.faces) {
    out.startObject();
    out.key("level");
    out.number(face.level);
    member(out, "word", face.word);
    out.key("value");
    out.number(face.value);
    out.endObject();
  }
  out.endArray();
  out.key("groups");
  out.startArray();
  for (const CheckInGroup& group : rows.groups) {
    out.startObject();
    member(out, "goalId", group.goalId);
    member(out, "goalName", group.goalName);
    member(out, "scorecardName", group.scorecardName);
    out.key("rows");
    out.startArray();
    // Rows keep their order within each group, which keeps the order the ids were given in.
    for (const CheckInRow& row : group.rows) writeRow(out, row);
    out.endArray();
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

}  // namespace lumaro
