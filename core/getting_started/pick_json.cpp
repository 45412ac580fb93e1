/*
 * Writes a GoalPick to JSON and reads one back with checks, and reads a whole set of picks.
 * writeGoalPick leaves out line and rating when they are absent. readGoalPick treats a missing
 * member and a null one the same, stops at the first bad field with a sentence naming it, and
 * passes a draft's own problem on unchanged. readGoalPicks accepts a list or a record and stops at
 * the first pick that fails.
 */
#include "getting_started/pick_json.h"

#include <cmath>

#include "drafting/drafting_json.h"
#include "store/record_read.h"

namespace lumaro {

void writeGoalPick(JsonWriter& out, const GoalPick& pick) {
  out.startObject();
  member(out, "key", pick.key);
  out.key("draft");
  writeGoalDraft(out, pick.draft);
  textsMember(out, "tags", pick.tags);
  member(out, "source", pick.source == PickSource::library ? "library" : "own");
  if (pick.line) member(out, "line", *pick.line);
  flagMember(out, "kept", pick.kept);
  if (pick.rating) numberMember(out, "rating", *pick.rating);
  numberMember(out, "seq", pick.seq);
  out.endObject();
}

namespace {

// Null and missing both give nullptr, so an explicit null optional field reads as absent, while a
// null required field fails.
const rapidjson::Value* fieldOf(const rapidjson::Value& value, const char* name) {
  auto found = value.FindMember(name);
  if (found == value.MemberEnd() || found->value.IsNull()) return nullptr;
  return &found->value;
}

// For the range 1 to 5, 3.0 passes while 3.5, 0 and 6 fail; a value that is not a number always
// fails.
bool wholeIn(const rapidjson::Value& value, double lowest, double highest) {
  if (!value.IsNumber()) return false;
  const double number = value.GetDouble();
  return std::floor(number) == number && number >= lowest && number <= highest;
}

}  // namespace

PickRead readGoalPick(const rapidjson::Value& value) {
  auto fail = [](std::string what) { return PickRead{std::nullopt, "A goal pick " + what + "."}; };
  if (!value.IsObject()) return fail("must be a record");
  GoalPick pick;
  const rapidjson::Value* key = fieldOf(value, "key");
  if (!key || !key->IsString() || key->GetStringLength() == 0) return fail("needs its key as text");
  pick.key = std::string(key->GetString(), key->GetStringLength());
  const rapidjson::Value* draft = fieldOf(value, "draft");
  if (!draft) return fail("needs its draft");
  DraftRead read = goalDraftFrom(*draft);
  if (!read.draft) return {std::nullopt, read.problem};
  pick.draft = std::move(*read.draft);
  if (const rapidjson::Value* tags = fieldOf(value, "tags")) {
    if (!tags->IsArray()) return fail("has tags that are not a list of text");
    for (const rapidjson::Value& tag : tags->GetArray()) {
      if (!tag.IsString()) return fail("has tags that are not a list of text");
      pick.tags.emplace_back(tag.GetString(), tag.GetStringLength());
    }
  }
  const rapidjson::Value* source = fieldOf(value, "source");
  // A missing or non-text source becomes empty, so it fails the check below.
  const std::string_view sourceText = source && source->IsString() ? source->GetString() : "";
  if (sourceText == "library") pick.source = PickSource::library;
  else if (sourceText == "own") pick.source = PickSource::own;
  else return fail("needs its source, library or own");
  if (const rapidjson::Value* line = fieldOf(value, "line")) {
    if (!line->IsString()) return fail("has a line that is not text");
    pick.line = std::string(line->GetString(), line->GetStringLength());
  }
  const rapidjson::Value* kept = fieldOf(value, "kept");
  if (kept && !kept->IsBool()) return fail("has kept that is not true or false");
  // An absent kept reads as false.
  pick.kept = kept && kept->GetBool();
  if (const rapidjson::Value* rating = fieldOf(value, "rating")) {
    if (!wholeIn(*rating, 1, 5)) return fail("has a rating that is not a whole number from 1 to 5");
    pick.rating = static_cast<int>(rating->GetDouble());
  }
  const rapidjson::Value* seq = fieldOf(value, "seq");
  // The upper bound keeps the cast to int in range.
  if (!seq || !wholeIn(*seq, 0, 1e9)) return fail("needs its seq as a whole number from 0");
  pick.seq = static_cast<int>(seq->GetDouble());
  return {std::move(pick), {}};
}

PicksRead readGoalPicks(const rapidjson::Value& value) {
  PicksRead read;
  // The failing pick's problem is recorded, and picks read before it stay in read.picks.
  auto take = [&](const rapidjson::Value& item) {
    PickRead one = readGoalPick(item);
    if (!one.pick) {
      read.problem = one.problem;
      return false;
    }
    read.picks.push_back(std::move(*one.pick));
    return true;
  };
  if (value.IsArray()) {
    for (const rapidjson::Value& item : value.GetArray())
      if (!take(item)) return read;
  } else if (value.IsObject()) {
    // Only the member values are read and the names are ignored, so each pick's key comes from its
    // own key field.
    for (const auto& member : value.GetObject())
      if (!take(member.value)) return read;
  } else {
    read.problem = "The picks must be a record of goal picks by key.";
  }
  return read;
}

}  // namespace lumaro
