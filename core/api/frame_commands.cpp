// What the app frame shows around every page: the person at the foot of the
// rail, the number of proposals waiting in Ovrin, and the four scorecards as
// this plan names and colours them.
#include <cstdint>
#include <string>
#include <string_view>

#include "api/command_groups.h"
#include "content/scorecards.h"
#include "plan/js_text.h"
#include "plan/json_writer.h"
#include "plan/names.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

constexpr const char* kNoPlan = "No plan is open.";

// The first character of a UTF-8 text, decoded; 0 for an empty text.
char32_t firstCodePoint(std::string_view text, std::size_t& length) {
  if (text.empty()) return length = 0, 0;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length > text.size()) return length = 1, lead;
  char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3F);
  return code;
}

void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Upper case for the scripts names are most often written in (Latin, Greek,
// Cyrillic); any other character is its own capital.
char32_t upperCase(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;  // à..þ, not ÷
  if (c == 0xFF) return 0x178;                                // ÿ
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    // Latin Extended-A pairs capital and small letters side by side; the
    // run from Ĺ to Ň and from Ź to Ž starts on an odd code point.
    const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool small = oddRun ? (c % 2 == 0) : (c % 2 == 1);
    return small ? c - 1 : c;
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // α..ω
  if (c >= 0x430 && c <= 0x44F) return c - 32;                // а..я
  if (c >= 0x450 && c <= 0x45F) return c - 80;                // ѐ..џ
  return c;
}

// The avatar's letter: the name's first character in upper case, "M" for a
// name with nothing in it.
std::string avatarLetter(std::string_view name) {
  std::string_view trimmed = trimText(name);
  std::size_t length = 0;
  char32_t first = firstCodePoint(trimmed, length);
  if (length == 0) return "M";
  std::string letter;
  appendUtf8(letter, upperCase(first));
  return letter;
}

void writeScorecard(JsonWriter& out, const Scorecard& card) {
  out.startObject();
  out.key("id");
  out.string(nameOf(card.id));
  out.key("name");
  out.string(card.name);
  out.key("businessName");
  out.string(card.businessName);
  out.key("question");
  out.string(card.question);
  out.key("areas");
  out.startArray();
  for (const std::string& area : card.areas) out.string(area);
  out.endArray();
  out.key("blurb");
  out.string(card.blurb);
  out.key("hue");
  out.string(card.hue);
  out.key("builtInHue");
  out.string(builtInScorecard(card.id).hue);
  out.key("custom");
  out.boolean(card.custom);
  out.endObject();
}

// {} -> {person, waiting, scorecards} for the open plan.
CommandResult frameCommand(CoreState& state, const rapidjson::Value&, Time) {
  if (!state.open) return CommandResult::error(kNoPlan);
  const Plan& plan = state.open->plan;

  double points = 0;
  for (const PointsEntry& entry : plan.points) points += entry.amount;
  int waiting = 0;
  for (const Proposal& proposal : plan.proposals)
    if (proposal.state == ProposalState::waiting) ++waiting;
  std::string_view name = trimText(plan.profile.name);

  JsonWriter out;
  out.startObject();
  out.key("person");
  out.startObject();
  out.key("letter");
  out.string(avatarLetter(name));
  out.key("name");
  out.string(name.empty() ? std::string_view("My plan") : name);
  out.key("points");
  out.number(points);
  out.key("pointsText");
  out.string(formatNumber(points) + " points");
  out.endObject();
  out.key("waiting");
  out.number(waiting);
  out.key("scorecards");
  out.startArray();
  for (ScorecardId id : kScorecardIds) writeScorecard(out, scorecardOf(plan, id));
  out.endArray();
  out.endObject();
  return CommandResult::value(out.take());
}

}  // namespace

std::span<const Command> frameCommands() {
  static constexpr Command kCommands[] = {
      {"frame", frameCommand},
  };
  return kCommands;
}

}  // namespace lumaro
