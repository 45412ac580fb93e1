/*
 * Decides which topic tags a sentence is about by scanning it against a fixed table of word lists,
 * one list per tag. sentenceTopicTags tidies and normalises the raw text. matchTopics then scores
 * each rule by how many different strings of the text its words match, and strongestTopics keeps
 * one scorecard's rules if asked and orders them by score. Matching runs through distinctMatches,
 * which starts only at word starts and asks wordMatchEnd whether a listed word plus one ending
 * from kEndings stands there; wordMatchEnd vetoes "spend" before a time phrase and "book" before
 * an article. Words compare byte for byte, so an upper-case letter keeps a word from matching.
 */
#include "drafting/topic_rules.h"

#include <algorithm>
#include <array>

#include "content/topics.h"
#include "drafting/sentence_text.h"
#include "drafting/word_scan.h"

namespace lumaro {
namespace {

using namespace drafting;

// "#k" stands for a number glued to k, as in a 5k run.
constexpr std::string_view kMovement[] = {
    "exercise", "exercising", "work out", "workout", "working out", "gym", "run", "running", "jog",
    "jogging", "walk", "step", "swim", "swimming", "bike", "biking", "cycle", "cycling", "yoga",
    "pilates", "stretch", "cardio", "hike", "hiking", "sport", "dance", "dancing", "fit", "fitter",
    "fitness", "in shape", "active", "marathon", "#k", "heart rate", "move my body", "moving my body",
    "tennis", "soccer", "basketball", "golf"};
constexpr std::string_view kStrength[] = {"strength", "strong", "stronger", "push-up", "pushup", "pull-up",
                                          "pullup", "sit-up", "situp", "lift", "weights", "muscle",
                                          "plank", "squat"};
constexpr std::string_view kSleep[] = {"sleep", "asleep", "bed", "bedtime", "rested",
                                       "nap", "lights out", "wake up", "waking up"};
constexpr std::string_view kStress[] = {"stress", "stressed", "calm", "calmer", "meditate", "meditation",
                                        "meditating", "breath", "breathe", "breathing", "quiet", "quietly",
                                        "relax", "anxious", "anxiety", "mindful", "mindfulness", "unwind",
                                        "peace", "peaceful", "worry", "worrying", "mood", "rushed"};
constexpr std::string_view kFood[] = {
    "eat", "eating", "food", "cook", "cooking", "meal", "vegetable", "veggie", "fruit", "sugar",
    "sugary", "snack", "breakfast", "lunch", "dinner", "soda", "alcohol", "beer", "wine", "drink",
    "drinking", "junk", "takeout", "take-out", "fast food", "coffee", "caffeine", "dessert", "sweets",
    "candy"};
constexpr std::string_view kWater[] = {"water", "hydrate", "hydrated", "hydration"};
constexpr std::string_view kCheckups[] = {"checkup", "check-up", "doctor", "dentist", "appointment",
                                          "physical", "screening", "eye exam"};
constexpr std::string_view kOutdoors[] = {"outdoor", "outside", "nature", "park", "fresh air",
                                          "garden", "gardening", "trail", "sunlight", "sunshine"};
constexpr std::string_view kScreens[] = {"screen", "phone", "scroll", "scrolling", "social media", "tv",
                                         "television", "netflix", "video game", "gaming", "device"};
constexpr std::string_view kFamily[] = {
    "family", "mom", "mum", "mother", "dad", "father", "parent", "kid", "child", "children", "son",
    "daughter", "sister", "brother", "sibling", "grandma", "grandpa", "grandmother", "grandfather",
    "grandparent", "grandkid", "grandchild", "grandchildren", "aunt", "uncle", "cousin", "niece",
    "nephew", "baby", "in-laws"};
constexpr std::string_view kPartner[] = {"partner", "wife", "husband", "spouse", "girlfriend",
                                         "boyfriend", "fiance", "fiancee", "date night", "marriage"};
constexpr std::string_view kFriends[] = {"friend", "friendship", "buddy", "buddies", "pal", "get-together",
                                         "hang out", "catch up", "host", "hosting", "social life"};
constexpr std::string_view kListening[] = {"listen", "listening", "listener", "conversation"};
constexpr std::string_view kCommunity[] = {"volunteer", "volunteering", "community", "neighbor",
                                           "neighbour", "neighborhood", "church", "temple", "mosque",
                                           "club", "pantry", "shelter", "mentor", "mentoring", "kind",
                                           "kindness", "local group"};
constexpr std::string_view kGratitude[] = {"thank",     "thanks",     "thankful",    "grateful",
                                           "gratitude", "appreciate", "appreciation", "appreciating"};
// The text "family time" is matched both here and by "family" in kFamily, since every rule scans
// the whole text on its own and matches never compete across rules.
constexpr std::string_view kBoundaries[] = {"boundary", "boundaries", "say no", "saying no", "family time"};
constexpr std::string_view kReachOut[] = {"reach out",     "reaching out",   "call",  "text",
                                          "message",       "keep in touch",  "stay in touch",
                                          "stay connected", "visit",         "letter"};
constexpr std::string_view kBudget[] = {"budget", "budgeting"};
constexpr std::string_view kSaving[] = {"save",     "saving",    "savings",   "cushion",     "emergency fund",
                                        "rainy day", "nest egg", "set aside", "down payment"};
constexpr std::string_view kDebt[] = {"debt",   "loan",       "credit card", "owe",         "pay off",
                                      "pay down", "paying off", "paying down", "mortgage"};
// The three spend forms are checked against timePhraseAt whatever ending follows, so "spends 2
// hours" is skipped while "spent money" counts.
constexpr std::string_view kSpending[] = {"spend",    "spending", "spent",    "overspend", "impulse",
                                          "purchase", "shopping", "eating out", "eat out", "expenses",
                                          "subscription", "bills"};
constexpr std::string_view kIncome[] = {"earn",        "earning",   "income",     "raise",     "salary",
                                        "pay review",  "side project", "side hustle", "side gig",
                                        "side job",    "side business", "sell",    "selling",
                                        "extra money", "freelance", "paycheck"};
constexpr std::string_view kGiving[] = {"donate", "donating", "donation", "give to", "giving to", "tithe", "charity"};
constexpr std::string_view kPlanning[] = {"finance", "finances",  "financial", "retire",
                                          "retirement", "invest", "investing", "money plan"};
constexpr std::string_view kAwareness[] = {"where my money goes", "net worth", "money", "dollar", "bucks"};
constexpr std::string_view kLearning[] = {"learn",      "learning", "course",        "class",    "study",
                                          "studying",   "lesson",   "degree",        "school",   "college",
                                          "language",   "spanish",  "french",        "certificate",
                                          "certification", "exam",  "tutorial",      "workshop", "diploma"};
// "book" is vetoed by objectAt whichever ending follows, so "booking the table" and "book a
// flight" add nothing here while "books" and "book club" count.
constexpr std::string_view kReading[] = {"read", "reading", "book", "novel", "pages"};
constexpr std::string_view kSkills[] = {"skill",  "practice", "practicing",  "piano",  "guitar",
                                        "instrument", "code", "coding", "programming", "typing",
                                        "public speaking", "chess"};
// "work" only takes the endings in kEndings, so "workout" is not career, while "working out"
// counts here as "working" and under movement as "working out".
constexpr std::string_view kCareer[] = {"career",    "job",      "promotion", "promoted", "resume",
                                        "work",      "boss",     "interview", "business", "team",
                                        "feedback",  "professional", "networking", "manager", "client"};
constexpr std::string_view kFocus[] = {"focus",         "focused",        "distract",     "distraction",
                                       "concentrate",   "concentration",  "productive",   "productivity",
                                       "procrastinate", "procrastinating", "procrastination", "deep work"};
constexpr std::string_view kPurpose[] = {"purpose", "values", "mission", "reflect", "reflection",
                                         "journal", "journaling", "meaning", "pray",  "prayer",
                                         "faith",   "spiritual", "look back"};
constexpr std::string_view kCreativity[] = {
    "create", "creating", "creative", "creativity", "paint", "painting", "draw", "drawing", "write",
    "writing", "music", "sing", "singing", "craft", "photo", "photography", "knit", "knitting", "sew",
    "sewing", "poem", "poetry", "blog", "make something", "dream"};
constexpr std::string_view kHabits[] = {"habit", "routine", "plan my day", "organize",
                                        "organized", "organizing", "declutter", "tidy"};

// Each entry is tag, area, weight and word list; table order is the order of matchTopics' output
// and so breaks score ties after the stable sort.
constexpr TopicRule kRules[] = {
    {"movement", "My Body", 1, kMovement},     {"strength", "My Body", 1, kStrength},
    {"sleep", "My Mind", 1, kSleep},           {"stress", "My Mind", 1, kStress},
    {"food", "Feed Me", 1, kFood},             {"water", "Feed Me", 1, kWater},
    {"checkups", "My Body", 1, kCheckups},     {"outdoors", "My Body", 1, kOutdoors},
    {"screens", "My Mind", 1, kScreens},       {"family", "Family", 2.5, kFamily},
    {"partner", "Family", 2.5, kPartner},      {"friends", "Friends", 2.5, kFriends},
    {"listening", "Friends", 1, kListening},   {"community", "Community", 1, kCommunity},
    {"gratitude", "Family", 1, kGratitude},    {"boundaries", "Family", 1, kBoundaries},
    {"reachout", "Friends", 1, kReachOut},     {"budget", "Spend", 1.5, kBudget},
    {"saving", "Save", 1.5, kSaving},          {"debt", "Save", 1.5, kDebt},
    {"spending", "Spend", 1.5, kSpending},     {"income", "Earn", 1.5, kIncome},
    {"giving", "Spend", 1, kGiving},           {"planning", "Save", 1, kPlanning},
    {"awareness", "Spend", 1, kAwareness},     {"learning", "Learn", 1, kLearning},
    {"reading", "Learn", 1, kReading},         {"skills", "Learn", 1, kSkills},
    {"career", "Work", 1, kCareer},            {"focus", "Work", 1, kFocus},
    {"purpose", "Purpose", 1, kPurpose},       {"creativity", "Purpose", 1, kCreativity},
    {"habits", "Work", 1, kHabits},
};

// Tried in this order after a listed word; the first whose end is not followed by a word character
// wins, and the empty ending comes last so the bare word counts too. For "walkers" and "walk",
// "er" ends before "s" and is passed over, then "ers" ends the word and the match is "walkers".
constexpr std::string_view kEndings[] = {"s", "es", "d", "ed", "ing", "er", "ers", ""};

// After spend, spending or spent: " more time", " the evenings", " 2 hours".
bool timePhraseAt(std::string_view text, std::size_t at) {
  // Needs a space at `at`, then allows up to three fillers, each a number or one of the listed
  // words followed by a space, before a time word: in "spend 2 more hours" the "2" and "more" are
  // skipped and "hours" matches, while "spend money on time" fails at "money".
  if (at >= text.size() || text[at] != ' ') return false;
  ++at;
  for (int fillers = 0;; ++fillers) {
    // phraseAt needs a word boundary after each time word, so "hour" does not match inside "hours"
    // and the longer entry is reached, and "timer" matches nothing.
    for (std::string_view word : {"time", "hour", "hours", "minute", "minutes", "evening", "evenings", "weekend",
                                  "weekends", "afternoon", "afternoons", "morning", "mornings"})
      if (phraseAt(text, at, word)) return true;
    // Checked after the time words, so a time word may follow the third filler but a fourth filler
    // is refused: "spend at least a few hours" fails.
    if (fillers == 3) return false;
    std::size_t length = numberLengthAt(text, at);
    if (length == 0)
      for (std::string_view word : {"more", "less", "some", "quality", "enough", "at", "least", "about",
                                    "around", "a", "an", "my", "the", "every", "each", "all", "most", "few",
                                    "little"})
        if (text.compare(at, word.size(), word) == 0 && at + word.size() < text.size() &&
            text[at + word.size()] == ' ') {
          length = word.size();
          break;
        }
    // A filler must be followed by a space, so a sentence ending in "spend some" is not a time
    // phrase.
    if (length == 0 || at + length >= text.size() || text[at + length] != ' ') return false;
    at += length + 1;
  }
}

// After book: "the", "my", ... make it booking something, not reading.
bool objectAt(std::string_view text, std::size_t at) {
  // The article must be a whole word after the space, so "book about" still counts as reading
  // while "book an" does not.
  if (at >= text.size() || text[at] != ' ') return false;
  for (std::string_view word : {"the", "my", "a", "an", "our", "that", "this"})
    if (phraseAt(text, at + 1, word)) return true;
  return false;
}

// The end of a listed word (with an ending) at `at`, or npos.
std::size_t wordMatchEnd(std::string_view text, std::size_t at, std::string_view word) {
  // Precondition: `at` is inside the text and `word` is not empty. The first-character check is an
  // early exit; "#k" may start on any digit.
  if (word[0] != text[at] && !(word[0] == '#' && isDigit(text[at]))) return npos;
  std::size_t stem = npos;
  if (word == "#k") {
    std::size_t i = at;
    while (i < text.size() && isDigit(text[i])) ++i;
    // Digits glued to "k" make the stem, so "5k" and "10ks" match, while "10km" fails because no
    // ending leaves a boundary after the "k".
    if (i > at && i < text.size() && text[i] == 'k') stem = i + 1;
  } else if (text.compare(at, word.size(), word) == 0) {
    stem = at + word.size();
  }
  if (stem == npos) return npos;
  const bool spend = word == "spend" || word == "spending" || word == "spent";
  for (std::string_view ending : kEndings) {
    if (text.compare(stem, ending.size(), ending) != 0) continue;
    const std::size_t end = stem + ending.size();
    if (end < text.size() && isWordChar(text[end])) continue;
    if (spend && timePhraseAt(text, end)) continue;
    if (word == "book" && objectAt(text, end)) continue;
    return end;
  }
  return npos;
}

// How many different strings of the text the rule's words match.
int distinctMatches(std::string_view text, const TopicRule& rule) {
  // Views into `text`; the same string seen again, say "walk" twice, counts once, but "walk" and
  // "walked" count as two.
  std::vector<std::string_view> seen;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = npos;
    // Matching starts only at the first character of a word, so "eat" is never found inside
    // "great".
    if (isWordChar(text[at]) && (at == 0 || !isWordChar(text[at - 1])))
      for (std::string_view word : rule.words)
        if ((end = wordMatchEnd(text, at, word)) != npos) break;
    if (end == npos) {
      ++at;
      continue;
    }
    std::string_view match = text.substr(at, end - at);
    if (std::find(seen.begin(), seen.end(), match) == seen.end()) seen.push_back(match);
    // The scan resumes at the match's end, so matches never overlap and words inside a matched
    // phrase are not counted on their own: "fast food" counts once, not also as "food".
    at = end;
  }
  return static_cast<int>(seen.size());
}

}  // namespace

// A view of the static table, valid for the whole run.
std::span<const TopicRule> topicRules() { return kRules; }

ScorecardId topicScorecard(const TopicRule& rule) {
  // A tag that findTopicTag does not know falls back to the healthy scorecard.
  const TopicTag* tag = findTopicTag(rule.tag);
  return tag ? tag->scorecardId : ScorecardId::healthy;
}

std::vector<TopicMatch> matchTopics(std::string_view normalised) {
  std::vector<TopicMatch> matches;
  // Each rule is scored on its own. Four family words give 3 × 2.5 = 7.5 and two movement words
  // give 2 × 1 = 2.
  for (const TopicRule& rule : kRules)
    if (int distinct = distinctMatches(normalised, rule); distinct > 0)
      matches.push_back({&rule, std::min(distinct, 3) * rule.weight});
  return matches;
}

std::vector<TopicMatch> strongestTopics(std::vector<TopicMatch> matches, std::optional<ScorecardId> scorecard) {
  // Takes the matches by value and drops other scorecards before sorting stably by score, highest
  // first: with movement at 2 and family at 2.5, family comes first, and two rules at 2 keep table
  // order.
  if (scorecard)
    std::erase_if(matches, [&](const TopicMatch& m) { return topicScorecard(*m.rule) != *scorecard; });
  std::stable_sort(matches.begin(), matches.end(),
                   [](const TopicMatch& a, const TopicMatch& b) { return a.score > b.score; });
  return matches;
}

std::vector<std::string> sentenceTopicTags(std::string_view text, std::optional<ScorecardId> scorecard) {
  std::vector<std::string> tags;
  // Tags are copied out as strings, strongest first; the rule pointers come from the static table,
  // not from the scanned text.
  for (const TopicMatch& match : strongestTopics(matchTopics(normaliseText(wellFormedText(text))), scorecard))
    tags.emplace_back(match.rule->tag);
  return tags;
}

}  // namespace lumaro
