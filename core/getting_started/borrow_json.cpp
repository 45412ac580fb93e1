/*
 * Writes the borrow and rank steps' view structs as JSON objects through JsonWriter, one key per
 * field in a fixed order. Absent optional texts and numbers are written as null rather than left
 * out, so each object always has the same keys. Nested parts such as goal picks and ranking
 * announcements go to writers from pick_json. Each writer opens and closes its own object or
 * array, so a caller writes the key first.
 */
#include "getting_started/borrow_json.h"

#include "getting_started/pick_json.h"

namespace lumaro {
namespace {

// The key is written either way; an absent text becomes null, so the reader always finds the
// member.
void nullableMember(JsonWriter& out, std::string_view name, const std::optional<std::string>& text) {
  out.key(name);
  if (text) out.string(*text);
  else out.null();
}

// The pick is nested in full, so the boundary can hand it back when a card is kept; the texts
// after it are the ones goalCardOf built.
void writeCard(JsonWriter& out, const BorrowCard& card) {
  out.startObject();
  out.key("pick");
  writeGoalPick(out, card.pick);
  flagMember(out, "touched", card.touched);
  flagMember(out, "kept", card.kept);
  member(out, "area", card.area);
  member(out, "name", card.name);
  nullableMember(out, "caption", card.caption);
  member(out, "want", card.want);
  member(out, "measure", card.measure);
  member(out, "evaluate", card.evaluate);
  member(out, "fitLabel", card.fitLabel);
  member(out, "keep", card.keep);
  out.endObject();
}

// Writes a key and then an array, so the caller must be inside an object.
void writeCards(JsonWriter& out, std::string_view name, const std::vector<BorrowCard>& cards) {
  out.key(name);
  out.startArray();
  for (const BorrowCard& card : cards) writeCard(out, card);
  out.endArray();
}

// The step's fixed wording; fitWords becomes an array of strings in their stored order.
void writeWords(JsonWriter& out, const BorrowWords& words) {
  out.startObject();
  member(out, "groupLabel", words.groupLabel);
  member(out, "hiddenHeading", words.hiddenHeading);
  member(out, "suggested", words.suggested);
  member(out, "seen", words.seen);
  member(out, "matchesLead", words.matchesLead);
  member(out, "wantLabel", words.wantLabel);
  member(out, "fitQuestion", words.fitQuestion);
  out.key("fitWords");
  out.startArray();
  for (const std::string& word : words.fitWords) out.string(word);
  out.endArray();
  member(out, "ownHeading", words.ownHeading);
  member(out, "emptyTitle", words.emptyTitle);
  member(out, "emptyText", words.emptyText);
  member(out, "writeLines", words.writeLines);
  member(out, "turn", words.turn);
  out.endObject();
}

}  // namespace

// The top-level object holds words, people, suggestion, open, own and nextSeq, in that order.
void writeBorrowView(JsonWriter& out, const BorrowView& view) {
  out.startObject();
  out.key("words");
  writeWords(out, view.words);
  out.key("people");
  out.startArray();
  // One object per example person, in the order buildBorrowStep listed them; kept is a count and
  // keptText is null when nothing is kept.
  for (const PersonButton& person : view.people) {
    out.startObject();
    member(out, "id", person.id);
    member(out, "letter", person.letter);
    member(out, "name", person.name);
    member(out, "blurb", person.blurb);
    flagMember(out, "open", person.open);
    flagMember(out, "suggested", person.suggested);
    numberMember(out, "kept", person.kept);
    nullableMember(out, "keptText", person.keptText);
    flagMember(out, "seen", person.seen);
    member(out, "description", person.description);
    out.endObject();
  }
  out.endArray();
  nullableMember(out, "suggestion", view.suggestion);
  out.key("open");
  // Null when no person is open; otherwise the open person's heading, matched tag names and goal
  // cards.
  if (!view.open) {
    out.null();
  } else {
    out.startObject();
    member(out, "id", view.open->id);
    member(out, "heading", view.open->heading);
    member(out, "line", view.open->line);
    textsMember(out, "matches", view.open->matches);
    writeCards(out, "cards", view.open->cards);
    out.endObject();
  }
  // Own is always an object, even with no lines: rows hold the lines not yet turned into goals,
  // cards the ones that were.
  out.key("own");
  out.startObject();
  member(out, "line", view.own.line);
  flagMember(out, "empty", view.own.empty);
  out.key("rows");
  out.startArray();
  for (const LineRow& row : view.own.rows) {
    out.startObject();
    member(out, "lineId", row.lineId);
    member(out, "key", row.key);
    member(out, "text", row.text);
    member(out, "term", row.term);
    nullableMember(out, "error", row.error);
    out.endObject();
  }
  out.endArray();
  writeCards(out, "cards", view.own.cards);
  out.endObject();
  // The next free pick sequence number, from nextPickSeq.
  numberMember(out, "nextSeq", view.nextSeq);
  out.endObject();
}

// The mode enum becomes one of three strings; any mode other than doneOrNot and feeling is written
// as number.
void writeTargetEditor(JsonWriter& out, const TargetEditor& editor) {
  out.startObject();
  member(out, "mode", editor.mode == TargetMode::doneOrNot ? "doneOrNot"
                      : editor.mode == TargetMode::feeling ? "feeling"
                                                            : "number");
  member(out, "label", editor.label);
  member(out, "text", editor.text);
  numberMember(out, "face", editor.face);
  numberMember(out, "minimum", editor.minimum);
  numberMember(out, "maximum", editor.maximum);
  numberMember(out, "step", editor.step);
  member(out, "unit", editor.unit);
  member(out, "hint", editor.hint);
  out.endObject();
}

// The notice is an object of a strong part and the rest, or null when there is none.
void writeRankView(JsonWriter& out, const RankView& view) {
  out.startObject();
  out.key("notice");
  if (view.notice) {
    out.startObject();
    member(out, "strong", view.notice->strong);
    member(out, "rest", view.notice->rest);
    out.endObject();
  } else {
    out.null();
  }
  member(out, "help", view.help);
  member(out, "listLabel", view.listLabel);
  out.key("rows");
  out.startArray();
  for (const RankRow& row : view.rows) {
    out.startObject();
    member(out, "key", row.key);
    member(out, "name", row.name);
    member(out, "measure", row.measure);
    flagMember(out, "active", row.active);
    // A row without a rank is written with a null rank.
    out.key("rank");
    if (row.rank) out.number(*row.rank);
    else out.null();
    member(out, "rankLabel", row.rankLabel);
    member(out, "dragLabel", row.dragLabel);
    member(out, "upLabel", row.upLabel);
    member(out, "downLabel", row.downLabel);
    member(out, "why", row.why);
    nullableMember(out, "noWhy", row.noWhy);
    out.key("target");
    // The row's target editor is nested as an object, or null when the row has none.
    if (row.target) writeTargetEditor(out, *row.target);
    else out.null();
    out.endObject();
  }
  out.endArray();
  out.key("laterFrom");
  // Null when laterFrom has no value; otherwise the number as stored.
  if (view.laterFrom) out.number(*view.laterFrom);
  else out.null();
  member(out, "laterTitle", view.laterTitle);
  member(out, "laterText", view.laterText);
  member(out, "note", view.note);
  member(out, "toggle", view.toggle);
  member(out, "whyPlaceholder", view.whyPlaceholder);
  member(out, "whyHint", view.whyHint);
  member(out, "status", view.status);
  out.key("announce");
  // The announcements' shape is left to writeRankingAnnouncements.
  writeRankingAnnouncements(out, view.announce);
  out.endObject();
}

// The kept picks are written in full with writeGoalPick, in their stored order.
void writeFlowFacts(JsonWriter& out, const FlowFacts& facts) {
  out.startObject();
  member(out, "scorecardName", facts.scorecardName);
  out.key("kept");
  out.startArray();
  for (const GoalPick& pick : facts.kept) writeGoalPick(out, pick);
  out.endArray();
  numberMember(out, "freeSlots", facts.freeSlots);
  numberMember(out, "activeGoals", facts.activeGoals);
  member(out, "borrowStatus", facts.borrowStatus);
  member(out, "keepError", facts.keepError);
  member(out, "rankStatus", facts.rankStatus);
  member(out, "rankSubLine", facts.rankSubLine);
  member(out, "firstPerson", facts.firstPerson);
  out.endObject();
}

// The result of changing a target: whether it saves, the target number, an alert or null, and a
// hint.
void writeTargetChange(JsonWriter& out, const TargetChange& change) {
  out.startObject();
  flagMember(out, "saves", change.saves);
  numberMember(out, "target", change.target);
  nullableMember(out, "alert", change.alert);
  member(out, "hint", change.hint);
  out.endObject();
}

}  // namespace lumaro
