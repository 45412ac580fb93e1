/*
 * Turns a measure read from a sentence into its label. madeLabel takes the first word of the
 * goal's name as a verb and looks it up in a fixed table of base, past and participle forms. It
 * then picks a phrasing for each measure kind and joins the non-empty parts with single spaces.
 * pastReads keeps verbs whose past reads badly out of the "{Unit} I {past}" form. A number to move
 * that does not start at 0 falls back to the name stripped of its verb, articles and numbers.
 */
#include "drafting/measure_labels.h"

#include <algorithm>
#include <vector>

#include "drafting/goal_words.h"
#include "drafting/sentence_numbers.h"
#include "drafting/word_scan.h"
#include "store/store_text.h"

namespace lumaro {
namespace {

using namespace drafting;

// Looked up only by exact match on the base form, which firstWord has lowercased; "gave" and
// "given" serve both give and donate.
constexpr GoalVerb kVerbs[] = {
    {"bike", "biked", "biked"},          {"clean", "cleaned", "cleaned"},
    {"code", "coded", "coded"},          {"complete", "completed", "completed"},
    {"cook", "cooked", "cooked"},        {"dance", "danced", "danced"},
    {"donate", "gave", "given"},         {"draw", "drew", "drawn"},
    {"earn", "earned", "earned"},        {"exercise", "exercised", "exercised"},
    {"finish", "finished", "finished"},  {"garden", "gardened", "gardened"},
    {"give", "gave", "given"},           {"hike", "hiked", "hiked"},
    {"jog", "jogged", "jogged"},         {"journal", "journaled", "journaled"},
    {"learn", "learned", "learned"},     {"lift", "lifted", "lifted"},
    {"lose", "lost", "lost"},            {"make", "made", "made"},
    {"meditate", "meditated", "meditated"}, {"meet", "met", "met"},
    {"paint", "painted", "painted"},     {"pay", "paid", "paid"},
    {"plant", "planted", "planted"},     {"play", "played", "played"},
    {"practice", "practiced", "practiced"}, {"pray", "prayed", "prayed"},
    {"raise", "raised", "raised"},       {"read", "read", "read"},
    {"rest", "rested", "rested"},        {"run", "ran", "run"},
    {"save", "saved", "saved"},          {"sell", "sold", "sold"},
    {"sing", "sang", "sung"},            {"sleep", "slept", "slept"},
    {"spend", "spent", "spent"},         {"stretch", "stretched", "stretched"},
    {"study", "studied", "studied"},     {"swim", "swam", "swum"},
    {"train", "trained", "trained"},     {"visit", "visited", "visited"},
    {"volunteer", "volunteered", "volunteered"}, {"walk", "walked", "walked"},
    {"watch", "watched", "watched"},     {"work", "worked", "worked"},
    {"write", "wrote", "written"},
};

// Verbs whose past does not read well as "{Unit} I {past}".
bool pastReads(const GoalVerb& verb) {
  // A false result sends howOften labels to "did it" and howMuch labels to the unit and period,
  // except that madeLabel lets "spend" through on its own.
  return !isOneOf(verb.base, {"make", "meet", "pay", "raise", "sell", "visit", "watch", "finish", "complete", "lose",
                              "earn", "give", "donate", "plant", "learn", "spend"});
}

// An empty name gives "", which matches no verb, so every branch that needs a verb takes its
// fallback.
std::string firstWord(std::string_view name) {
  std::vector<std::string_view> words = splitSpaces(name);
  return words.empty() ? "" : lowerAscii(bareWord(words[0]));
}

// Unlike periodWords, a weekly period reads "per week" here; "Drink 6 glasses" read daily gives
// "Glasses per day", since drink is not in the table.
std::string_view per(Period period) { return period == Period::day ? "per day" : "per week"; }

// The parts joined by single spaces, empty ones left out.
std::string spaced(std::initializer_list<std::string_view> parts) {
  // Example: {"Dollars", "", "this week"} gives "Dollars this week", with no doubled space.
  std::string out;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out.push_back(' ');
    out.append(part);
  }
  return out;
}

// The name without its first word, articles and numbers: "Resting heart rate".
std::string namedNumber(std::string_view name) {
  // Trace "Get my heart rate from 72 to 64 bpm": "Get" is skipped as the verb and "my" as an
  // article, and "from 72" and "to 64" are dropped, leaving "heart rate bpm" before capitalising.
  std::vector<std::string_view> words = splitSpaces(name);
  std::string out;
  std::size_t i = 1;
  while (i < words.size() && isOneOf(lowerAscii(words[i]), {"my", "the", "a", "an", "our"})) ++i;
  auto holdsDigit = [](std::string_view word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return isDigit(c); });
  };
  for (; i < words.size(); ++i) {
    if (holdsDigit(words[i])) continue;
    // "from" and "to" only framed the numbers: "Go from 5 to 20 pull-ups".
    if (i + 1 < words.size() && holdsDigit(words[i + 1]) && isOneOf(lowerAscii(words[i]), {"from", "to"})) continue;
    if (!out.empty()) out += ' ';
    out += words[i];
  }
  // A name made only of a verb, articles and numbers, such as "Run 5", gives "My number".
  return out.empty() ? "My number" : capitalised(out);
}

}  // namespace

// Linear scan; the pointer is into the static table, so it stays valid, and null means the word is
// none of its verbs.
const GoalVerb* findGoalVerb(std::string_view base) {
  for (const GoalVerb& verb : kVerbs)
    if (verb.base == base) return &verb;
  return nullptr;
}

// Any period other than day reads "this week".
std::string_view periodWords(Period period) { return period == Period::day ? "per day" : "this week"; }

std::string madeLabel(const Measure& m, std::string_view name, std::string_view normalised, std::string_view thing) {
  const std::string first = firstWord(name);
  const GoalVerb* verb = findGoalVerb(first);
  const std::string unit = capitalised(m.unit);
  const std::string_view when = periodWords(m.period);
  switch (m.kind) {
    case MeasureKind::howOften:
      if (m.unit == "times" || isDayUnit(m.unit))
        return spaced({unit, "I", verb && pastReads(*verb) ? verb->past : "did it"});
      return spaced({unit, when});
    case MeasureKind::howMuch:
      if (m.unit == "dollars") {
        // Only save, earn, give and donate add their participle: "save 50 dollars every week"
        // gives "Dollars saved this week", while a "spend" name gives "Dollars this week".
        const bool kept = verb && isOneOf(first, {"save", "earn", "give", "donate"});
        return spaced({"Dollars", kept ? verb->participle : "", when});
      }
      if (verb && (pastReads(*verb) || first == "spend") && !m.unit.empty()) return spaced({unit, "I", verb->past});
      return spaced({m.unit.empty() ? "Amount" : unit, per(m.period)});
    case MeasureKind::stayUnder:
      if (!thing.empty()) {
        const std::vector<std::string_view> words = splitSpaces(thing);
        // With thing "screen time" and unit "hours", unitWord("time") is "times", so the label
        // becomes "Hours of screen time per day"; thing "drinks" with unit "drinks" reads "Drinks
        // this week".
        if (unitWord(words.back()) == m.unit || m.unit == "times") return spaced({capitalised(thing), when});
        if (m.unit == "dollars") return spaced({"Dollars spent on", thing, when});
        return spaced({unit, "of", thing, when});
      }
      return spaced({m.unit == "times" ? "Times" : unit, when});
    case MeasureKind::moveNumber:
      // A start of 0 means counting up from nothing: "save 5000 dollars" gives "Dollars saved so
      // far" and "read 12 books" gives "Books read so far".
      if (m.start && *m.start == 0 && !m.unit.empty()) return spaced({unit, verb ? verb->participle : "", "so far"});
      return namedNumber(name);
    // Feeling labels come from the whole normalised sentence, not from the name.
    case MeasureKind::howItFeels: return feelingLabel(normalised);
    case MeasureKind::doneOrNot: return std::string(name);
  }
  // Reached only when kind holds a value outside the enumerators handled above.
  return std::string(name);
}

}  // namespace lumaro
