#include "content/question_sets.h"

#include <algorithm>

#include "plan/js_lower_case.h"

namespace lumaro {
namespace {

constexpr ReflectionPrompt kPrompts[] = {
    {"r-01", "Right now", "What does an ordinary good day look like for me these days?", PromptKind::text, {}},
    {"r-02", "Right now", "How full does my life feel right now?", PromptKind::slider, {"Running on empty", "Full in a good way"}},
    {"r-03", "Right now", "What is taking up most of my time and energy lately?", PromptKind::text, {}},
    {"r-04", "People and joy", "Who do I most love spending time with, and what do we do together?", PromptKind::text, {}},
    {"r-05", "People and joy", "What makes me laugh or lose track of time?", PromptKind::text, {}},
    {"r-06", "People and joy", "When did I last feel proud of myself, and what was I doing?", PromptKind::text, {}},
    {"r-07", "Hopes", "If the next year went really well, what would be different?", PromptKind::text, {}},
    {"r-08", "Hopes", "What is one thing I have always wanted to try?", PromptKind::text, {}},
    {"r-09", "Hopes", "How hopeful do I feel about the year ahead?", PromptKind::slider, {"Not very hopeful yet", "Very hopeful"}},
    {"r-10", "Hard things", "What is weighing on my mind the most right now?", PromptKind::text, {}},
    {"r-11", "Hard things", "What tends to get in the way when I try to make a change?", PromptKind::text, {}},
    {"r-12", "Hard things", "What kind of support would make things a little easier for me?", PromptKind::text, {}},
};
constexpr PromptSection kSections[] = {
    {"Right now", "A snapshot of your days as they are."},
    {"People and joy", "Who and what lights you up."},
    {"Hopes", "Where you would like the next year to go."},
    {"Hard things", "What is heavy right now. Skip anything you would rather not write down."},
};
constexpr AssessmentStatement kStatements[] = {
    {"s-h-01", ScorecardId::healthy, "I move my body most days", "movement"},
    {"s-h-02", ScorecardId::healthy, "I do something each week to keep my muscles strong", "strength"},
    {"s-h-03", ScorecardId::healthy, "I wake up feeling rested most mornings", "sleep"},
    {"s-h-04", ScorecardId::healthy, "I go to bed at about the same time each night", "sleep"},
    {"s-h-05", ScorecardId::healthy, "I have ways to settle myself when life gets stressful", "stress"},
    {"s-h-06", ScorecardId::healthy, "I eat vegetables or fruit every day", "food"},
    {"s-h-07", ScorecardId::healthy, "I drink plenty of water through the day", "water"},
    {"s-h-08", ScorecardId::healthy, "I am up to date on my routine checkups", "checkups"},
    {"s-h-09", ScorecardId::healthy, "I spend time outdoors most days", "outdoors"},
    {"s-h-10", ScorecardId::healthy, "I can put my phone down when I want to", "screens"},
    {"s-p-01", ScorecardId::people, "I spend unhurried time with my family every week", "family"},
    {"s-p-02", ScorecardId::people, "I give my closest relationship regular, unhurried time", "partner"},
    {"s-p-03", ScorecardId::people, "I have friends I can count on", "friends"},
    {"s-p-04", ScorecardId::people, "I see or talk to a friend every week", "friends"},
    {"s-p-05", ScorecardId::people, "I listen to people without planning what I will say next", "listening"},
    {"s-p-06", ScorecardId::people, "I feel like I belong in my neighborhood or community", "community"},
    {"s-p-07", ScorecardId::people, "I give some of my time to help others", "community"},
    {"s-p-08", ScorecardId::people, "I often tell the people in my life what I appreciate about them", "gratitude"},
    {"s-p-09", ScorecardId::people, "I can say no when I need to without feeling guilty", "boundaries"},
    {"s-p-10", ScorecardId::people, "I reach out to people first instead of waiting to hear from them", "reachout"},
    {"s-m-01", ScorecardId::money, "I know about how much I spend each month", "awareness"},
    {"s-m-02", ScorecardId::money, "I check my accounts and bills regularly", "awareness"},
    {"s-m-03", ScorecardId::money, "I have a simple budget and I use it", "budget"},
    {"s-m-04", ScorecardId::money, "I put some money into savings on a regular basis", "saving"},
    {"s-m-05", ScorecardId::money, "I could cover a surprise bill without panic", "saving"},
    {"s-m-06", ScorecardId::money, "I am steadily paying down what I owe", "debt"},
    {"s-m-07", ScorecardId::money, "I think it over before I buy things I did not plan for", "spending"},
    {"s-m-08", ScorecardId::money, "I feel good about what I earn for the work I do", "income"},
    {"s-m-09", ScorecardId::money, "I give to people or causes that matter to me", "giving"},
    {"s-m-10", ScorecardId::money, "I have clear money goals for the next year", "planning"},
    {"s-b-01", ScorecardId::better, "I am learning something new right now", "learning"},
    {"s-b-02", ScorecardId::better, "I read regularly for pleasure or growth", "reading"},
    {"s-b-03", ScorecardId::better, "I am building skills that will help me in the years ahead", "skills"},
    {"s-b-04", ScorecardId::better, "I know where I want my work life to go next", "career"},
    {"s-b-05", ScorecardId::better, "I enjoy the work I do most days", "career"},
    {"s-b-06", ScorecardId::better, "I can focus on one thing without getting pulled away", "focus"},
    {"s-b-07", ScorecardId::better, "I know what matters most to me", "purpose"},
    {"s-b-08", ScorecardId::better, "I spend most of my days on things that matter to me", "purpose"},
    {"s-b-09", ScorecardId::better, "I make time to create things or try new ideas", "creativity"},
    {"s-b-10", ScorecardId::better, "I have daily routines that help me do my best", "habits"},
};
constexpr StyleQuestion kStyle[] = {
    {"earlyBird", "When do I feel most awake and ready to go?", {"Night owl", "Morning person"}, {"A night owl.", "More of a night owl."}, "Somewhere between a night owl and a morning person.", {"A morning person.", "More of a morning person."}},
    {"extrovert", "How do I usually show up in a group?", {"Quiet and reserved", "Outgoing and talkative"}, {"Quiet and reserved in a group.", "On the quiet side in a group."}, "Sometimes quiet, sometimes outgoing.", {"Outgoing and talkative in a group.", "On the outgoing side in a group."}},
    {"energizedByOthers", "What fills me back up after a long week?", {"Time alone", "Time with people"}, {"Recharges alone.", "Mostly recharges alone."}, "Recharges both alone and with people.", {"Recharges with people.", "Mostly recharges with people."}},
};
constexpr Trait kTraits[] = {
    {"open", "Open to ideas", {"Practical", "Imaginative"}, "You enjoy ideas and have a lively imagination.", "You like a mix of the practical and the imaginative.", "You like things practical and down to earth."},
    {"organized", "Organized", {"Keeps it loose", "Likes order"}, "You like order and tend to get things done right away.", "You keep things in order when it matters and keep it loose the rest of the time.", "You like to keep things loose and take them as they come."},
    {"outgoing", "Outgoing", {"On the quiet side", "Talkative"}, "You are at ease in a group and quick to talk.", "You enjoy company and you enjoy quiet, in about equal parts.", "You are on the quiet side and happy to stay in the background."},
    {"warm", "Tuned in to others", {"Keeps my own counsel", "Feels with others"}, "You tune in to how other people are feeling.", "You notice how others feel, and you also keep your own counsel.", "You tend to keep your mind on your own tasks more than on other people's feelings."},
    {"steady", "Steady under stress", {"Feels it strongly", "Stays even"}, "You tend to stay even when things get bumpy.", "Your mood moves sometimes, and you find your footing again.", "You feel things strongly, so calming routines may suit you."},
};
constexpr PersonalityItem kItems[] = {
    {"ipip-outgoing-1", "outgoing", "I am the life of the party", false},
    {"ipip-warm-1", "warm", "I sympathize with others' feelings", false},
    {"ipip-organized-1", "organized", "I get chores done right away", false},
    {"ipip-steady-1", "steady", "I have frequent mood swings", true},
    {"ipip-open-1", "open", "I have a vivid imagination", false},
    {"ipip-outgoing-2", "outgoing", "I don't talk a lot", true},
    {"ipip-warm-2", "warm", "I am not interested in other people's problems", true},
    {"ipip-organized-2", "organized", "I often forget to put things back in their proper place", true},
    {"ipip-steady-2", "steady", "I am relaxed most of the time", false},
    {"ipip-open-2", "open", "I am not interested in abstract ideas", true},
    {"ipip-outgoing-3", "outgoing", "I talk to a lot of different people at parties", false},
    {"ipip-warm-3", "warm", "I feel others' emotions", false},
    {"ipip-organized-3", "organized", "I like order", false},
    {"ipip-steady-3", "steady", "I get upset easily", true},
    {"ipip-open-3", "open", "I have difficulty understanding abstract ideas", true},
    {"ipip-outgoing-4", "outgoing", "I keep in the background", true},
    {"ipip-warm-4", "warm", "I am not really interested in others", true},
    {"ipip-organized-4", "organized", "I make a mess of things", true},
    {"ipip-steady-4", "steady", "I seldom feel blue", false},
    {"ipip-open-4", "open", "I do not have a good imagination", true},
};
constexpr std::string_view kMissions[] = {
    "To be a steady, loving presence for my family and a good neighbor to the people around me.",
    "To take care of my body and mind so I have energy for the people and work I love.",
    "To keep learning something new every year and share what I learn with others.",
    "To build a calm, secure home where the people I love can grow.",
    "To do work I am proud of and still be home in time for dinner.",
    "To bring warmth and good humor into every room I walk into.",
    "To live simply, give generously and worry less about what I cannot control.",
    "To raise kind, curious children by being kind and curious myself.",
    "To use my hands, my head and my heart to make useful and beautiful things.",
    "To show up fully for my friends, in good times and hard ones.",
    "To grow a little braver each year and help others do the same.",
    "To spend my time on what matters most and let the rest go.",
};
constexpr VisionExample kVisions[] = {
    {"Strong and full of energy", "I wake up rested and move through my days with energy to spare. My body feels like a friend I take good care of."},
    {"A home full of people", "My table is often crowded with family, friends and neighbors. The people I love know they can count on me."},
    {"Calm about my money", "I know where my money goes, and I have a cushion for surprises. I make everyday spending choices without worry."},
    {"Always learning and growing", "I do work that fits who I am, and I am still learning new things. I spend most of my days on what matters to me."},
};
constexpr std::string_view kWorrying[] = {
    "kill myself",
    "killing myself",
    "end my life",
    "ending my life",
    "take my own life",
    "suicide",
    "suicidal",
    "want to die",
    "wish i was dead",
    "wish i were dead",
    "better off dead",
    "better off without me",
    "hurt myself",
    "hurting myself",
    "harm myself",
    "self harm",
    "self-harm",
    "no reason to live",
    "can't go on",
    "cannot go on",
};

constexpr std::string_view kSourceNote =
    "These statements come from the International Personality Item Pool (https://ipip.ori.org/), which is in "
    "the public domain.";

template <typename Record>
const Record* findIn(std::span<const Record> records, std::string_view id) {
  for (const Record& record : records)
    if (record.id == id) return &record;
  return nullptr;
}

// Curly apostrophes, as phone keyboards type them, read as the plain one the
// phrases are written with; runs of white space as one space.
std::string plainText(std::string_view text) {
  std::string lower = jsLowerCase(text);
  std::string out;
  out.reserve(lower.size());
  for (std::size_t i = 0; i < lower.size(); ++i) {
    const char c = lower[i];
    if (c == '\xE2' && i + 2 < lower.size() && lower[i + 1] == '\x80' &&
        (lower[i + 2] == '\x98' || lower[i + 2] == '\x99')) {
      out += '\'';
      i += 2;
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (out.empty() || out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::span<const ReflectionPrompt> reflectionPrompts() { return kPrompts; }
std::span<const PromptSection> promptSections() { return kSections; }
const ReflectionPrompt* findReflectionPrompt(std::string_view id) { return findIn<ReflectionPrompt>(kPrompts, id); }

std::span<const AssessmentStatement> assessmentStatements() { return kStatements; }

std::span<const AssessmentStatement> assessmentStatementsOf(ScorecardId scorecard) {
  // The table holds ten per scorecard, scorecard by scorecard.
  return std::span<const AssessmentStatement>(kStatements).subspan(static_cast<std::size_t>(scorecard) * 10, 10);
}

const AssessmentStatement* findAssessmentStatement(std::string_view id) {
  return findIn<AssessmentStatement>(kStatements, id);
}

std::span<const StyleQuestion> styleQuestions() { return kStyle; }
std::span<const Trait> traits() { return kTraits; }
std::span<const PersonalityItem> personalityItems() { return kItems; }
std::string_view personalitySourceNote() { return kSourceNote; }
std::span<const std::string_view> missionExamples() { return kMissions; }
std::span<const VisionExample> visionExamples() { return kVisions; }
std::span<const std::string_view> worryingPhrases() { return kWorrying; }

bool mentionsWorry(std::string_view text) {
  const std::string plain = plainText(text);
  return std::any_of(std::begin(kWorrying), std::end(kWorrying),
                     [&](std::string_view phrase) { return plain.find(phrase) != std::string::npos; });
}

}  // namespace lumaro
