/*
 * Checks a goal card being drafted against five SMART marks and writes one sentence per mark.
 * smartReport trims the card's text and builds the lines in a fixed order. Achievable reads
 * Measurable's met flag, so Measurable must be built first. The met flags are then counted into a
 * score, and the score picks the summary. A measure counts only if it has a label and a target
 * that parses as a number. It also needs a unit, unless it is a rating or done-or-not measure.
 * cardEndLabel turns a length in weeks into a short end date.
 */
#include "drafting/smart_report.h"

#include <cmath>
#include <optional>

#include "content/measure_kinds.h"
#include "drafting/sentence_text.h"
#include "drafting/typed_number.h"
#include "drafting/word_scan.h"
#include "plan/json_number.h"
#include "scoring/calendar.h"
#include "store/store_text.h"
#include "wording/dates.h"
#include "wording/numbers.h"

namespace lumaro {
namespace {

using namespace drafting;

std::vector<std::string_view> wordsOf(std::string_view text) { return splitSpaces(text); }

// Trimmed, with every run of white space one space.
std::string plain(std::string_view text) { return trimmedText(collapsedText(text)); }

// Counts words after white space is collapsed and the ends trimmed, so "  a   b " counts 2.
std::size_t wordCount(std::string_view text) { return wordsOf(plain(text)).size(); }

// The target must parse whole after trimming. The measurable tests show "1,000" fails, which makes
// its measure unusable.
std::optional<double> typedNumber(std::string_view text) { return finiteNumber(trimmedText(text)); }

// The sentence as it reads after "...": its first letter lower-cased unless
// it begins with the word "I".
std::string softened(std::string_view text) {
  std::string out(text);
  const bool startsWithI = !out.empty() && out[0] == 'I' && (out.size() == 1 || !isWordChar(out[1]));
  if (!startsWithI && !out.empty() && isUpper(out[0])) out[0] = static_cast<char>(out[0] - 'A' + 'a');
  return out;
}

// "Be happier", "Get fit", "Feel more confident": how to feel, not what to do.
bool isFeelingName(std::string_view name) {
  // The name is lower-cased and collapsed first, so "feel  More   confident" is caught. Four words
  // or more, as in "Get fit by June", never count as a feeling.
  const std::string lower = lowerAscii(plain(name));
  const std::vector<std::string_view> words = wordsOf(lower);
  if (words.size() < 2 || !isOneOf(words[0], {"be", "get", "feel", "become", "stay"})) return false;
  // A three-word name counts as a feeling only when its middle word is "more", as in "be more
  // patient". The first word was already checked above.
  if (words.size() == 3) return words[1] == "more";
  return words.size() == 2 &&
         isOneOf(words[1], {"happier", "happy", "healthier", "healthy", "better", "fitter", "fit", "calmer", "calm",
                            "richer", "rich", "wiser", "wise", "stronger", "strong"});
}

// Empty parts are skipped, so a missing unit leaves no double space. For example, {"to", "1,500",
// ""} gives "to 1,500".
std::string joinedPhrase(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += ' ';
    out += part;
  }
  return out;
}

// t is the already-parsed target. A how-often measure with no unit reads as "times". A moved
// number has no period; it names its start only when the start parses, as in "from 72 to 64 bpm".
// The return after the switch covers a kind value outside the listed cases.
std::string targetPhrase(const MeasureDraft& m, double t) {
  const std::string unit = trimmedText(m.unit);
  const std::string_view per = m.period == Period::day ? "a day" : "a week";
  const std::string target = formatNumber(t);
  switch (m.kind) {
    case MeasureKind::howOften: return joinedPhrase({target, unit.empty() ? "times" : unit, per});
    case MeasureKind::howMuch: return joinedPhrase({target, unit, per});
    case MeasureKind::stayUnder: return joinedPhrase({"no more than", target, unit, per});
    case MeasureKind::moveNumber:
      if (auto s = typedNumber(m.start)) return joinedPhrase({"from", formatNumber(*s), "to", target, unit});
      return joinedPhrase({"to", target, unit});
    case MeasureKind::howItFeels: return "a rating of " + target + " or better";
    case MeasureKind::doneOrNot: return "done by the end date";
  }
  return target;
}

bool usable(const MeasureDraft& m) {
  if (plain(m.label).empty() || !typedNumber(m.target)) return false;
  // A rating or done-or-not measure needs no unit. Every other kind needs a unit that is not
  // blank.
  return m.kind == MeasureKind::howItFeels || m.kind == MeasureKind::doneOrNot || !plain(m.unit).empty();
}

// Returns the one message for the first rule a target breaks, or nothing. A target that does not
// parse raises no problem here; the Measurable line reports it. For how-often measures, a unit
// starting with "day" in any case is capped by the period: 1 a day, 7 a week. So "8" days a week
// is caught. The check for zero or below runs only after that cap.
std::optional<std::string> achievabilityProblem(const MeasureDraft& m) {
  const std::optional<double> t = typedNumber(m.target);
  if (!t) return std::nullopt;
  switch (m.kind) {
    case MeasureKind::howOften: {
      const int limit = m.period == Period::day ? 1 : 7;
      const std::string_view per = m.period == Period::day ? "a day" : "a week";
      if (lowerAscii(trimmedText(m.unit)).starts_with("day") && *t > limit)
        return numberText(*t) + " days " + std::string(per) + " is more than there are. Bring the target down to " +
               std::to_string(limit) + " or fewer.";
      if (*t <= 0) return "A target of 0 means never. Aim for at least 1.";
      return std::nullopt;
    }
    case MeasureKind::howItFeels:
      if (*t < 20 || *t > 100) return "A rating target sits between 20 and 100.";
      return std::nullopt;
    case MeasureKind::howMuch:
    case MeasureKind::stayUnder:
      if (*t < 0) return "A target below 0 cannot be met. Make it 0 or more.";
      return std::nullopt;
    default: return std::nullopt;
  }
}

// Every call in this file passes string literals. The string_view fields therefore never outlive
// the text they point to.
SmartLine lineOf(std::string_view letter, std::string_view word) {
  SmartLine line;
  line.letter = letter;
  line.word = word;
  return line;
}

// Met needs three things. The name must not be empty. It must not be a feeling name paired with a
// want under three words. And it needs at least two name words or three want words. So "Exercise"
// with "Gym" fails, while "Be happier" with "Call a friend" is met.
SmartLine specific(const std::string& name, const std::string& want) {
  SmartLine line = lineOf("specific", "Specific");
  const std::size_t nameWords = wordCount(name), wantWords = wordCount(want);
  const bool feeling = isFeelingName(name) && wantWords < 3;
  line.ok = !name.empty() && !feeling && (nameWords >= 2 || wantWords >= 3);
  if (name.empty()) line.text = "Give it a name that says what you will do.";
  else if (feeling)
    line.text = "\"" + name + "\" says how you want to feel. Say what you will do to get there, under What I want to do.";
  else if (line.ok && !want.empty()) line.text = "\"" + name + "\": " + softened(want);
  else if (line.ok) line.text = "\"" + name + "\".";
  else line.text = "Add a few words under What I want to do, so the goal says what you will do.";
  return line;
}

// Only the first usable measure is read back. Dereferencing the parsed target is fine, because
// usable() already confirmed it parses.
SmartLine measurable(const std::vector<MeasureDraft>& measures) {
  SmartLine line = lineOf("measurable", "Measurable");
  for (const MeasureDraft& m : measures) {
    if (!usable(m)) continue;
    line.ok = true;
    line.text = plain(m.label) + ": " + targetPhrase(m, *typedNumber(m.target)) + ".";
    return line;
  }
  line.text = "Add a way to know: a number to count and a target to aim for.";
  return line;
}

// Every measure is checked, usable or not. The first problem found is kept, and the scan continues
// only to look for a doing role. Met needs Measurable met, no problem, and at least one doing
// measure. A goal under 4 weeks is still met; it only gets a different sentence.
SmartLine achievable(const SmartCard& card, bool measurableOk) {
  SmartLine line = lineOf("achievable", "Achievable");
  std::optional<std::string> problem;
  bool doing = false;
  for (const MeasureDraft& m : card.measures) {
    if (!problem) problem = achievabilityProblem(m);
    doing = doing || m.role == MeasureRole::doing;
  }
  line.ok = measurableOk && !problem && doing;
  if (!measurableOk) line.text = "Once there is a target, this checks that it fits the week.";
  else if (problem) line.text = *problem;
  else if (doing && card.weeks < 4)
    line.text = "The target fits the week. A short goal: judge it after a few check-ins, not one.";
  else if (doing) line.text = "The target fits the week, and there is effort you control.";
  else line.text = "Add a What I do measure: effort you control each week, so the result has something to follow.";
  return line;
}

SmartLine relevant(const std::string& why, const std::string& area) {
  SmartLine line = lineOf("relevant", "Relevant");
  // Three words make a reason. The why is read back even when no area is picked, but the line is
  // met only with both.
  const bool reason = wordCount(why) >= 3;
  line.ok = reason && !area.empty();
  if (reason) line.text = "Your why: " + why;
  else if (!area.empty())
    line.text = "It lives under " + area + ". Add your why, so the goal has a reason that comes back when it slips.";
  else line.text = "Pick an area and add your why.";
  return line;
}

SmartLine timeBound(const SmartCard& card) {
  SmartLine line = lineOf("timeBound", "Time-bound");
  // Both a positive length and an end label are needed. The rhythm's label has its first letter
  // lowered to fit mid-sentence.
  line.ok = card.weeks > 0 && !card.endLabel.empty();
  line.text = line.ok ? "Ends " + card.endLabel + ", with check-ins " + softened(rhythmLabel(card.rhythm)) + "."
                      : "Pick how long you are giving it.";
  return line;
}

// Scores 0 and 1 share the starting message. Scores 2 and 3 are spelled out, as in "3 of 5 so
// far".
std::string summaryOf(int score) {
  if (score == 5) return "A SMART goal. Save it.";
  if (score == 4) return "Nearly there: one letter to go.";
  if (score >= 2) return std::to_string(score) + " of 5 so far. Keep going.";
  return "Fill in the card and the letters light up as you go.";
}

}  // namespace

SmartReport smartReport(const SmartCard& card) {
  const std::string name = trimmedText(card.name), want = trimmedText(card.want), why = trimmedText(card.why);
  SmartReport report;
  report.lines.push_back(specific(name, want));
  report.lines.push_back(measurable(card.measures));
  // Index 1 is the Measurable line pushed just above.
  report.lines.push_back(achievable(card, report.lines[1].ok));
  report.lines.push_back(relevant(why, trimmedText(card.area)));
  report.lines.push_back(timeBound(card));
  for (const SmartLine& line : report.lines) report.score += line.ok ? 1 : 0;
  report.summary = summaryOf(report.score);
  return report;
}

std::string cardEndLabel(const DateKey& today, double weeks) {
  // Non-finite lengths, or lengths above 100000 weeks either way, give an empty label. This keeps
  // 7 × weeks inside int range before the cast. The rounding sends half a day away from zero: 1.5
  // weeks is 10.5 days, which becomes 11.
  if (!std::isfinite(weeks) || std::abs(weeks) > 100000) return "";
  return shortDate(addDays(today, static_cast<int>(std::lround(7 * weeks))));
}

}  // namespace lumaro
