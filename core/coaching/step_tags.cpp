/*
 * Works out a goal's tags: those of the library goal its libraryId names, else of a library goal
 * whose normalised name matches, else by keywords. Keyword matching joins the goal's name, want,
 * area and measure labels and lower-cases them. For each scorecard in turn it counts, per topic
 * tag of that scorecard, how many distinct keywords begin a word of the text. The first scorecard
 * with any count supplies its top two tags.
 */
#include "coaching/step_tags.h"

#include <algorithm>
#include <array>

#include "coaching/engine_run.h"
#include "content/goal_library.h"
#include "content/topics.h"
#include "plan/js_lower_case.h"

namespace lumaro {
namespace {

struct TagKeywords {
  std::string_view tag;
  std::vector<std::string_view> words;
};

const std::vector<TagKeywords>& keywordTable() {
  // Built on first use and kept; the keywords are stems, so "sav" matches "savings" and "bed"
  // matches "bedroom". A tag absent here has no keywords, so keywordCount gives it zero and words
  // can never pick it.
  static const std::vector<TagKeywords> table = {
      {"movement",
       {"exercis", "walk", "run", "jog", "steps", "cardio", "gym", "bike", "cycl", "swim", "workout", "yoga",
        "stretch", "sport"}},
      {"strength", {"strength", "strong", "push-up", "pushup", "lift", "weights", "muscle", "plank"}},
      {"sleep", {"sleep", "slept", "bed", "rested", "nap"}},
      {"stress", {"stress", "calm", "breath", "meditat", "relax", "worr", "mindful", "pause"}},
      {"food", {"eat", "meal", "cook", "vegetable", "fruit", "dinner", "breakfast", "sugar", "snack"}},
      {"water", {"water", "hydrat"}},
      {"checkups", {"checkup", "check-up", "doctor", "dentist", "appointment", "screening"}},
      {"outdoors", {"outdoor", "outside", "nature", "park", "hike", "hiking", "garden", "trail"}},
      {"screens", {"screen", "phone", "scroll", "social media"}},
      {"family",
       {"family", "mom", "dad", "mother", "father", "sister", "brother", "kids", "child", "parent", "daughter",
        "grand"}},
      {"partner", {"partner", "spouse", "wife", "husband", "date night", "marriage"}},
      {"friends", {"friend"}},
      {"listening", {"listen"}},
      {"community", {"communit", "volunteer", "neighbor", "pantry", "church", "club"}},
      {"gratitude", {"thank", "grateful", "gratitude", "appreciat"}},
      {"boundaries", {"boundar", "say no", "overtime", "time off"}},
      {"reachout", {"reach out", "call", "letter", "visit"}},
      {"budget", {"budget"}},
      {"saving", {"sav", "cushion", "rainy day", "emergency fund", "set aside"}},
      {"debt", {"debt", "loan", "credit card", "owe", "pay off", "pay down"}},
      {"spending",
       {"spend", "spent", "buy", "bought", "shopping", "eating out", "subscription", "lunch"}},
      {"income", {"income", "earn", "raise", "salary", "pay talk", "side job", "sell"}},
      {"giving", {"donat", "charit", "giving", "give to"}},
      {"planning", {"plan", "retire", "bills"}},
      {"awareness", {"track", "statement", "money check", "look at my money", "accounts", "came in"}},
      {"learning", {"learn", "course", "class", "lesson", "language", "teach"}},
      {"reading", {"read", "book", "pages"}},
      {"skills", {"skill", "practic", "certificat", "exam", "stud", "instrument", "train"}},
      {"career", {"career", "job", "resume", "promotion", "interview", "work"}},
      {"focus", {"focus", "distract", "deep work", "attention"}},
      {"purpose", {"purpose", "values", "meaning", "reflect", "matter", "dream"}},
      {"creativity",
       {"creat", "draw", "paint", "music", "song", "craft", "make something", "sketch", "poem", "story"}},
      {"habits", {"habit", "routine", "journal", "morning", "every day", "daily"}},
  };
  return table;
}

// A word begins where the byte before is not a letter or digit; any byte of
// a character beyond ASCII counts as part of a word.
bool beginsWord(std::string_view text, std::size_t at) {
  if (at == 0) return true;
  const unsigned char before = static_cast<unsigned char>(text[at - 1]);
  // In "abed", "bed" follows "a" and does not begin a word; in "go to bed" it follows a space and
  // does. A byte of 0x80 or above counts as part of a word, so a keyword right after an accented
  // letter does not begin one.
  const bool wordByte = (before >= 'a' && before <= 'z') || (before >= 'A' && before <= 'Z') ||
                        (before >= '0' && before <= '9') || before >= 0x80;
  return !wordByte;
}

bool beginsAWord(std::string_view text, std::string_view keyword) {
  // Each later occurrence is tried as well, so "bed" in "abed bedtime" still counts through its
  // second place.
  for (std::size_t at = text.find(keyword); at != std::string_view::npos; at = text.find(keyword, at + 1))
    if (beginsWord(text, at)) return true;
  return false;
}

std::vector<std::string> tagsByKeywords(const Goal& goal, const ScoreIndex& index) {
  // The spaces keep the first word of each part beginning a word; without them a want starting
  // "walk" could run on from the end of the name.
  std::string words = goal.name + " " + goal.want + " " + goal.area;
  for (const Measure* measure : measuresOf(index, goal.id)) words += " " + measure->label;
  // The keywords are lower case, so lowering the text makes matching ignore case.
  const std::string lowered = jsLowerCase(words);
  std::vector<ScorecardId> scorecards{goal.scorecardId};
  // The goal's own scorecard is tried first, then alsoIn in its order.
  scorecards.insert(scorecards.end(), goal.alsoIn.begin(), goal.alsoIn.end());
  for (ScorecardId scorecard : scorecards) {
    struct Counted {
      std::string_view tag;
      int count;
    };
    std::vector<Counted> counted;
    for (const TopicTag* tag : topicTagsOf(scorecard))
      if (int count = keywordCount(tag->tag, lowered); count > 0) counted.push_back({tag->tag, count});
    if (counted.empty()) continue;
    // Stable: the tag order breaks ties.
    std::stable_sort(counted.begin(), counted.end(),
                     [](const Counted& a, const Counted& b) { return a.count > b.count; });
    std::vector<std::string> tags;
    // At most two tags are kept: counts of movement 3, sleep 1 and food 1 give movement and then
    // whichever of sleep and food the scorecard lists first.
    for (std::size_t i = 0; i < counted.size() && i < 2; ++i) tags.emplace_back(counted[i].tag);
    // Later scorecards are never consulted once one matches, even if they would match more
    // keywords.
    return tags;
  }
  // With no match on any scorecard there are no tags, and stepIdeas then offers only the general
  // ideas.
  return {};
}

}  // namespace

std::vector<std::string_view> tagKeywords(std::string_view tag) {
  for (const TagKeywords& entry : keywordTable())
    if (entry.tag == tag) return entry.words;
  return {};
}

int keywordCount(std::string_view tag, std::string_view lowered) {
  int count = 0;
  for (std::string_view keyword : tagKeywords(tag))
    if (beginsAWord(lowered, keyword)) ++count;
  return count;
}

std::vector<std::string> goalTags(const Goal& goal, const ScoreIndex& index) {
  // A libraryId that findLibraryGoal cannot find falls through to the name match rather than
  // giving no tags.
  if (goal.libraryId)
    if (const LibraryGoal* entry = findLibraryGoal(*goal.libraryId)) return entry->tags;
  // The library's names normalised once: the library never changes.
  static const std::vector<std::string> libraryNames = [] {
    std::vector<std::string> names;
    for (const LibraryGoal& entry : goalLibrary()) names.push_back(normaliseStep(entry.name));
    return names;
  }();
  // Normalising ignores case, spacing and trailing punctuation, so the test's "  keep a steady
  // BEDTIME. " is matched by name.
  const std::string name = normaliseStep(goal.name);
  for (std::size_t i = 0; i < libraryNames.size(); ++i)
    if (libraryNames[i] == name) return goalLibrary()[i].tags;
  return tagsByKeywords(goal, index);
}

}  // namespace lumaro
