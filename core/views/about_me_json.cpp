/*
 * Writes the About me views, trait readings, goal lines and word lists as JSON through a
 * JsonWriter, using fixed key names. Each writer opens and closes its own object or array without
 * writing a key, so the caller must call it where a value is expected. The view writers follow the
 * view structs field by field and reach content text through the pointers the build functions
 * stored. The mood and trait levels are written as an explicit null when absent. The other
 * optional numbers go through optionalNumberMember.
 */
#include "views/about_me_json.h"

#include "plan/names.h"

namespace lumaro {
namespace {

// Forwards to optionalMember. writeProfile uses it for the photo.
void textMember(JsonWriter& out, std::string_view name, const std::optional<std::string>& text) {
  optionalMember(out, name, text);
}

// Always writes the key "ends" with exactly two strings, even for a trait's poles.
void endsMember(JsonWriter& out, const std::array<std::string_view, 2>& ends) {
  out.key("ends");
  out.startArray();
  out.string(ends[0]);
  out.string(ends[1]);
  out.endArray();
}

// The title is written only when titled. Mission examples pass false, since buildForMyEyesOnly
// leaves their title empty.
void writeExamples(JsonWriter& out, std::string_view name, const std::vector<ExampleChoice>& examples, bool titled) {
  out.key(name);
  out.startArray();
  for (const ExampleChoice& example : examples) {
    out.startObject();
    if (titled) member(out, "title", example.title);
    member(out, "text", example.text);
    flagMember(out, "pressed", example.pressed);
    out.endObject();
  }
  out.endArray();
}

// Level is written as its name from nameOf or as null. mean and level are both absent until every
// item of the trait is answered.
void writeReading(JsonWriter& out, const TraitReading& reading) {
  out.startObject();
  member(out, "trait", reading.trait);
  optionalNumberMember(out, "mean", reading.mean);
  out.key("level");
  if (reading.level) out.string(nameOf(*reading.level));
  else out.null();
  numberMember(out, "answered", reading.answered);
  out.endObject();
}

}  // namespace

void writeForMyEyesOnly(JsonWriter& out, const ForMyEyesOnlyView& view) {
  out.startObject();
  member(out, "name", view.name);
  flagMember(out, "nameBlank", view.nameBlank);
  out.key("mood");
  if (view.mood) out.number(*view.mood);
  else out.null();
  out.key("groups");
  out.startArray();
  for (const PromptGroup& group : view.groups) {
    out.startObject();
    // group.section and box.prompt point into the content tables. buildForMyEyesOnly always sets
    // them, and they are dereferenced here without a check.
    member(out, "name", group.section->name);
    member(out, "subtitle", group.section->subtitle);
    out.key("prompts");
    out.startArray();
    for (const PromptBox& box : group.prompts) {
      out.startObject();
      member(out, "id", box.prompt->id);
      member(out, "text", box.prompt->text);
      // The members differ by kind. Sliders get ends and value. Text prompts get answer and
      // worrying, where an unanswered prompt reads as an empty answer.
      if (box.prompt->kind == PromptKind::slider) {
        member(out, "kind", "slider");
        endsMember(out, box.prompt->ends);
        optionalNumberMember(out, "value", box.value);
      } else {
        member(out, "kind", "text");
        member(out, "answer", box.text.value_or(""));
        flagMember(out, "worrying", box.worrying);
      }
      out.endObject();
    }
    out.endArray();
    out.endObject();
  }
  out.endArray();
  out.key("goalLists");
  out.startArray();
  for (const GoalLineList& list : view.goalLists) {
    out.startObject();
    member(out, "term", list.term);
    member(out, "title", list.title);
    member(out, "hint", list.hint);
    out.key("lines");
    out.startArray();
    for (const GoalLineBox& line : list.lines) {
      out.startObject();
      member(out, "id", line.id);
      member(out, "label", line.label);
      member(out, "placeholder", line.placeholder);
      member(out, "text", line.text);
      flagMember(out, "worrying", line.worrying);
      out.endObject();
    }
    out.endArray();
    out.endObject();
  }
  out.endArray();
  member(out, "mission", view.mission);
  flagMember(out, "missionWorrying", view.missionWorrying);
  writeExamples(out, "missionExamples", view.missionExamples, false);
  // Both page numbers are already wrapped into range, so the page can ask for nextMissionPage as
  // it stands.
  numberMember(out, "missionPage", view.missionPage);
  numberMember(out, "nextMissionPage", view.nextMissionPage);
  member(out, "vision", view.vision);
  flagMember(out, "visionWorrying", view.visionWorrying);
  writeExamples(out, "visionExamples", view.visionExamples, true);
  out.endObject();
}

void writeGetToKnowMe(JsonWriter& out, const GetToKnowMeView& view) {
  out.startObject();
  out.key("tiles");
  out.startArray();
  for (const StatementTile& tile : view.tiles) {
    out.startObject();
    // The scorecard is written by its name, not as a number.
    member(out, "scorecardId", nameOf(tile.scorecard));
    member(out, "name", tile.name);
    member(out, "line", tile.line);
    numberMember(out, "answered", tile.answered);
    numberMember(out, "total", tile.total);
    member(out, "count", tile.count);
    out.key("statements");
    out.startArray();
    for (const StatementBox& box : tile.statements) {
      out.startObject();
      member(out, "id", box.statement->id);
      member(out, "text", box.statement->text);
      optionalNumberMember(out, "value", box.value);
      out.endObject();
    }
    out.endArray();
    out.endObject();
  }
  out.endArray();
  flagMember(out, "showStyle", view.showStyle);
  // The style array is written even when showStyle is false, in which case it is empty.
  out.key("style");
  out.startArray();
  for (const StyleBox& box : view.style) {
    out.startObject();
    member(out, "id", box.question->id);
    member(out, "text", box.question->text);
    endsMember(out, box.question->ends);
    optionalNumberMember(out, "value", box.value);
    out.endObject();
  }
  out.endArray();
  numberMember(out, "deeperAnswered", view.deeperAnswered);
  member(out, "deeperStatus", view.deeperStatus);
  out.endObject();
}

void writeDeeper(JsonWriter& out, const DeeperView& view) {
  out.startObject();
  numberMember(out, "answered", view.answered);
  member(out, "count", view.count);
  member(out, "sourceNote", personalitySourceNote());
  out.key("items");
  out.startArray();
  for (const DeeperItem& item : view.items) {
    out.startObject();
    member(out, "id", item.item->id);
    member(out, "text", item.item->text);
    optionalNumberMember(out, "answer", item.answer);
    optionalNumberMember(out, "scale", item.scale);
    out.endObject();
  }
  out.endArray();
  // The answer stored for each stop of the scale, -10 to 10.
  out.key("answerOfStop");
  out.startArray();
  // With deeperAnswerOf's half-up rounding this writes [1, 2, 3, 4, 5]. For example, -5 gives
  // floor(-0.5) + 3 = 2 and 10 gives floor(2.5) + 3 = 5.
  for (double stop : {-10.0, -5.0, 0.0, 5.0, 10.0}) out.number(deeperAnswerOf(stop));
  out.endArray();
  flagMember(out, "anyLevel", view.anyLevel);
  out.key("traits");
  out.startArray();
  for (const TraitRow& row : view.traits) {
    out.startObject();
    member(out, "key", row.trait->key);
    member(out, "name", row.trait->name);
    // A trait's two poles go out under the key "ends".
    endsMember(out, row.trait->poles);
    out.key("level");
    if (row.reading.level) out.string(nameOf(*row.reading.level));
    else out.null();
    optionalNumberMember(out, "place", row.place);
    member(out, "described", row.described);
    member(out, "sentence", row.sentence);
    // described, sentence and waiting are always written. Whichever the row's branch in
    // buildDeeper left unset stays an empty string.
    member(out, "waiting", row.waiting);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

void writeProfile(JsonWriter& out, const ProfileView& view) {
  out.startObject();
  member(out, "name", view.name);
  member(out, "heading", view.heading);
  member(out, "letter", view.letter);
  textMember(out, "photo", view.photo);
  member(out, "photoAlt", view.photoAlt);
  member(out, "photoButton", view.photoButton);
  member(out, "styleLine", view.styleLine);
  flagMember(out, "styleAnswered", view.styleAnswered);
  member(out, "mission", view.mission);
  member(out, "missionEmpty", view.missionEmpty);
  member(out, "vision", view.vision);
  member(out, "visionEmpty", view.visionEmpty);
  out.key("focus");
  out.startArray();
  // focusWords is read at the same index as focusTags. buildProfile fills one word per tag, so the
  // sizes match.
  for (std::size_t i = 0; i < view.focusTags.size(); ++i) {
    out.startObject();
    member(out, "tag", view.focusTags[i]);
    member(out, "words", view.focusWords[i]);
    out.endObject();
  }
  out.endArray();
  member(out, "focusNote", view.focusNote);
  textsMember(out, "shortLines", view.shortLines);
  textsMember(out, "longLines", view.longLines);
  member(out, "goalsEmpty", view.goalsEmpty);
  out.key("traits");
  out.startArray();
  for (const ProfileTrait& trait : view.traits) {
    out.startObject();
    member(out, "name", trait.name);
    member(out, "sentence", trait.sentence);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

// A bare array with one object per reading, in the order given.
void writeTraitReadings(JsonWriter& out, const std::vector<TraitReading>& readings) {
  out.startArray();
  for (const TraitReading& reading : readings) writeReading(out, reading);
  out.endArray();
}

// Each line is written with its key as id, its trimmed text and its term.
void writeGoalLines(JsonWriter& out, const std::vector<GoalLine>& lines) {
  out.startArray();
  for (const GoalLine& line : lines) {
    out.startObject();
    member(out, "id", line.id);
    member(out, "text", line.text);
    member(out, "term", line.term);
    out.endObject();
  }
  out.endArray();
}

// A bare array of strings, in the order given.
void writeWords(JsonWriter& out, const std::vector<std::string_view>& words) {
  out.startArray();
  for (std::string_view word : words) out.string(word);
  out.endArray();
}

}  // namespace lumaro
