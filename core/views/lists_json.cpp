/*
 * Writes the lists view and the form check as JSON objects whose keys mirror the struct fields,
 * nesting each card's lines as an array inside the card's object.
 */
#include "views/lists_json.h"

namespace lumaro {

void writeLists(JsonWriter& out, const ListsView& view) {
  out.startObject();
  flagMember(out, "any", view.any);
  member(out, "firstHeading", view.firstHeading);
  member(out, "firstText", view.firstText);
  out.key("lists");
  out.startArray();
  for (const ListCard& card : view.lists) {
    // Start and end calls must pair up: each card and each line opens an object that is closed
    // before the next one begins.
    out.startObject();
    member(out, "listId", card.listId);
    member(out, "name", card.name);
    member(out, "rename", card.rename);
    member(out, "count", card.count);
    member(out, "addLine", card.addLine);
    out.key("lines");
    out.startArray();
    for (const ListLineView& line : card.lines) {
      out.startObject();
      member(out, "lineId", line.lineId);
      member(out, "text", line.text);
      flagMember(out, "done", line.done);
      member(out, "remove", line.remove);
      out.endObject();
    }
    out.endArray();
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

void writeListsCheck(JsonWriter& out, const ListsCheck& check) {
  out.startObject();
  optionalMember(out, "name", check.name);
  flagMember(out, "lineReady", check.lineReady);
  out.endObject();
}

}  // namespace lumaro
