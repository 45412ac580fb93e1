/*
 * Writes every question set into one JSON object for the pages to read, with each set under its
 * own key. writeQuestionSets opens the object and calls the section writers in a fixed order:
 * prompts, statements, style, personality, then examples. Each writer walks one table from
 * question_sets.h. The writers share only the JsonWriter, and they write keys straight into the
 * open object, so they must run between its start and its end.
 */
#include "content/question_sets_json.h"

#include "content/question_sets.h"
#include "plan/names.h"

namespace lumaro {
namespace {

// Writes two texts as a JSON array under the given key, the first text first. Slider ends, style
// ends and answer words, trait poles all use it, since each is held as a two-element array.
void pair(JsonWriter& out, std::string_view name, const std::array<std::string_view, 2>& texts) {
  out.key(name);
  out.startArray();
  out.string(texts[0]);
  out.string(texts[1]);
  out.endArray();
}

void writePrompts(JsonWriter& out) {
  out.key("prompts");
  out.startArray();
  for (const ReflectionPrompt& prompt : reflectionPrompts()) {
    out.startObject();
    member(out, "id", prompt.id);
    member(out, "section", prompt.section);
    member(out, "text", prompt.text);
    // The kind goes out as a word. Only sliders get an ends key, so a text prompt's object has no
    // ends member at all, rather than an empty pair.
    member(out, "kind", prompt.kind == PromptKind::slider ? "slider" : "text");
    if (prompt.kind == PromptKind::slider) pair(out, "ends", prompt.ends);
    out.endObject();
  }
  out.endArray();
  out.key("sections");
  out.startArray();
  for (const PromptSection& section : promptSections()) {
    out.startObject();
    member(out, "name", section.name);
    member(out, "subtitle", section.subtitle);
    out.endObject();
  }
  out.endArray();
}

void writeStatements(JsonWriter& out) {
  out.key("statements");
  out.startArray();
  for (const AssessmentStatement& statement : assessmentStatements()) {
    out.startObject();
    member(out, "id", statement.id);
    // The scorecard goes out by the name nameOf gives it, not by its enum number.
    member(out, "scorecardId", nameOf(statement.scorecardId));
    member(out, "text", statement.text);
    member(out, "tag", statement.tag);
    out.endObject();
  }
  out.endArray();
}

void writeStyle(JsonWriter& out) {
  out.key("style");
  out.startArray();
  for (const StyleQuestion& question : styleQuestions()) {
    out.startObject();
    member(out, "id", question.id);
    member(out, "text", question.text);
    pair(out, "ends", question.ends);
    pair(out, "low", question.low);
    member(out, "middle", question.middle);
    pair(out, "high", question.high);
    out.endObject();
  }
  out.endArray();
}

void writePersonality(JsonWriter& out) {
  out.key("traits");
  out.startArray();
  for (const Trait& trait : traits()) {
    out.startObject();
    member(out, "key", trait.key);
    member(out, "name", trait.name);
    pair(out, "poles", trait.poles);
    member(out, "high", trait.high);
    member(out, "middle", trait.middle);
    member(out, "low", trait.low);
    out.endObject();
  }
  out.endArray();
  out.key("items");
  out.startArray();
  for (const PersonalityItem& item : personalityItems()) {
    out.startObject();
    member(out, "id", item.id);
    member(out, "trait", item.trait);
    member(out, "text", item.text);
    flagMember(out, "reverse", item.reverse);
    out.endObject();
  }
  out.endArray();
  // The source note is a plain member of the outer object, written after the items array closes,
  // not inside the traits or the items.
  member(out, "sourceNote", personalitySourceNote());
}

void writeExamples(JsonWriter& out) {
  out.key("missions");
  out.startArray();
  for (std::string_view mission : missionExamples()) out.string(mission);
  out.endArray();
  out.key("visions");
  out.startArray();
  for (const VisionExample& vision : visionExamples()) {
    out.startObject();
    member(out, "title", vision.title);
    member(out, "text", vision.text);
    out.endObject();
  }
  out.endArray();
  // The phrases go out as the table holds them, already in lower case.
  out.key("worryingPhrases");
  out.startArray();
  for (std::string_view phrase : worryingPhrases()) out.string(phrase);
  out.endArray();
}

}  // namespace

void writeQuestionSets(JsonWriter& out) {
  out.startObject();
  writePrompts(out);
  writeStatements(out);
  writeStyle(out);
  writePersonality(out);
  writeExamples(out);
  out.endObject();
}

}  // namespace lumaro
