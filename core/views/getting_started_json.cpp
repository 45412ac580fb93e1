/*
 * Turns the Getting Started views into JSON through a JsonWriter. writeStart handles the Getting
 * Started page view and writeStartFlow handles one flow step; the welcome, hub and card helpers
 * are only called from inside them. Every object is written as startObject, its members, then
 * endObject, and every array as startArray, its values, then endArray. Optional parts are still
 * written under their key, as null when absent, so each key is always present. Scorecard ids are
 * always written as their name strings from nameOf, never as numbers.
 */
#include "views/getting_started_json.h"

#include "plan/names.h"
#include "views/reading_json.h"

namespace lumaro {
namespace {

// Writes the welcome object. The step rows and scorecard tags keep their vector order, and each
// tag's id goes out as its name string.
void writeWelcome(JsonWriter& out, const StartWelcome& w) {
  out.startObject();
  member(out, "heading", w.heading);
  member(out, "lead", w.lead);
  member(out, "start", w.start);
  member(out, "explore", w.explore);
  member(out, "time", w.time);
  member(out, "example", w.example);
  member(out, "stepsHeading", w.stepsHeading);
  // The key comes before the array it names. The array's values then fill that member, the same
  // key-then-value order used for "reading", "hub" and "status".
  out.key("steps");
  out.startArray();
  for (const StartStepRow& row : w.steps) {
    out.startObject();
    member(out, "name", row.name);
    member(out, "line", row.line);
    out.endObject();
  }
  out.endArray();
  member(out, "firstScorecard", w.firstScorecard);
  member(out, "others", w.others);
  member(out, "scorecardsLabel", w.scorecardsLabel);
  out.key("scorecards");
  out.startArray();
  for (const StartTag& tag : w.scorecards) {
    out.startObject();
    member(out, "id", nameOf(tag.id));
    member(out, "name", tag.name);
    member(out, "hue", tag.hue);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

// Writes one hub card. It is called once per card, in order, from writeHub.
void writeCard(JsonWriter& out, const StartCard& card) {
  out.startObject();
  member(out, "id", nameOf(card.id));
  member(out, "name", card.name);
  member(out, "question", card.question);
  member(out, "hue", card.hue);
  // setUp and primary go through flagMember rather than member, as does every other flag in this
  // file.
  flagMember(out, "setUp", card.setUp);
  member(out, "chip", card.chip);
  // "reading" is always written: as a reading object from writeReading when the card has one,
  // otherwise as null.
  out.key("reading");
  if (card.reading) writeReading(out, *card.reading);
  else out.null();
  member(out, "counts", card.counts);
  member(out, "open", card.open);
  member(out, "addGoal", card.addGoal);
  member(out, "addGoalLabel", card.addGoalLabel);
  member(out, "about", card.about);
  member(out, "setUpButton", card.setUpButton);
  flagMember(out, "primary", card.primary);
  out.endObject();
}

// Writes the hub. Progress is nested as its own object, with setUp written through numberMember
// and the ring and title words as plain members.
void writeHub(JsonWriter& out, const StartHub& hub) {
  out.startObject();
  member(out, "heading", hub.heading);
  member(out, "sub", hub.sub);
  out.key("progress");
  out.startObject();
  numberMember(out, "setUp", hub.progress.setUp);
  member(out, "ringLabel", hub.progress.ringLabel);
  member(out, "middle", hub.progress.middle);
  member(out, "title", hub.progress.title);
  member(out, "line", hub.progress.line);
  member(out, "home", hub.progress.home);
  out.endObject();
  member(out, "cardsHeading", hub.cardsHeading);
  out.key("cards");
  out.startArray();
  for (const StartCard& card : hub.cards) writeCard(out, card);
  out.endArray();
  member(out, "aboutHeading", hub.aboutHeading);
  out.key("about");
  out.startArray();
  // Each about row carries the view it opens along with its title and line.
  for (const StartAboutRow& row : hub.about) {
    out.startObject();
    member(out, "view", row.view);
    member(out, "title", row.title);
    member(out, "line", row.line);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

}  // namespace

// Writes the top-level start view. opening is a scorecard name or null, and knowMe is a list of
// scorecard names. welcome and hub are each a full object or null; the tests show that only the
// one matching the form is filled, and a "flow" form has neither.
void writeStart(JsonWriter& out, const StartView& view) {
  out.startObject();
  member(out, "form", view.form);
  out.key("opening");
  if (view.opening) out.string(nameOf(*view.opening));
  else out.null();
  member(out, "planKey", view.planKey);
  out.key("knowMe");
  out.startArray();
  for (ScorecardId id : view.knowMe) out.string(nameOf(id));
  out.endArray();
  out.key("welcome");
  if (view.welcome) writeWelcome(out, *view.welcome);
  else out.null();
  out.key("hub");
  if (view.hub) writeHub(out, *view.hub);
  else out.null();
  out.endObject();
}

// Writes one flow step, following StartFlowView field by field. The steps array lists name and
// label pairs so the reader can draw every step and tell which one index points at.
void writeStartFlow(JsonWriter& out, const StartFlowView& view) {
  out.startObject();
  out.key("steps");
  out.startArray();
  for (const StartFlowStep& step : view.steps) {
    out.startObject();
    member(out, "name", step.name);
    member(out, "label", step.label);
    out.endObject();
  }
  out.endArray();
  numberMember(out, "index", view.index);
  member(out, "step", view.step);
  flagMember(out, "nameMissing", view.nameMissing);
  member(out, "memoryKey", view.memoryKey);
  member(out, "scorecardName", view.scorecardName);
  member(out, "hue", view.hue);
  flagMember(out, "chip", view.chip);
  member(out, "heading", view.heading);
  member(out, "sub", view.sub);
  member(out, "back", view.back);
  // status is null on every step but borrow and rank, because statusOf returns nullopt there.
  out.key("status");
  if (view.status) {
    out.startObject();
    member(out, "text", view.status->text);
    flagMember(out, "error", view.status->error);
    flagMember(out, "check", view.status->check);
    out.endObject();
  } else {
    out.null();
  }
  // skip goes through optionalMember. It is only set on the knowme step while some statement is
  // still unanswered.
  optionalMember(out, "skip", view.skip);
  member(out, "next", view.next);
  flagMember(out, "finishes", view.finishes);
  numberMember(out, "freeSlots", view.freeSlots);
  numberMember(out, "activeAlready", view.activeAlready);
  out.key("ordered");
  out.startArray();
  for (const std::string& key : view.ordered) out.string(key);
  out.endArray();
  numberMember(out, "active", view.active);
  numberMember(out, "later", view.later);
  member(out, "firstPerson", view.firstPerson);
  // The three empty-state words are grouped under "empty" with the shorter keys title, line and
  // button.
  out.key("empty");
  out.startObject();
  member(out, "title", view.emptyTitle);
  member(out, "line", view.emptyLine);
  member(out, "button", view.emptyButton);
  out.endObject();
  out.endObject();
}

}  // namespace lumaro
