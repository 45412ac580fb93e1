/*
 * Holds the topic tags as one constant table grouped by scorecard, each tag with a display name
 * and starter ideas, and answers lookups by tag or by scorecard. Every lookup is a linear scan of
 * the table. Each one returns pointers or spans into the table, which live as long as the program
 * because the table is static. tagDisplayName and tagIdeas both go through findTopicTag, so a tag
 * the table lacks gets a capitalised fallback name and no ideas.
 */
#include "content/topics.h"

#include <cctype>

namespace lumaro {
namespace {

using enum ScorecardId;

// Tags must be unique: findTopicTag returns the first match, so a second entry with the same tag
// could never be found. Grouping by scorecard only helps reading, since topicTagsOf filters rather
// than relying on position. Assessment statements name tags from here, and the tests require a
// tag's scorecardId to match its statement's, so moving a tag to another scorecard breaks that
// pairing.
constexpr TopicTag kTags[] = {
    {"movement",
     healthy,
     "Moving my body",
     {"Take a 10 minute walk after lunch", "Put my walking shoes by the front door",
      "Take the stairs once today"}},
    {"strength",
     healthy,
     "Getting stronger",
     {"Do five wall push-ups while the kettle boils",
      "Write down three strength moves to try this week",
      "Stand up from my chair ten times without using my hands"}},
    {"sleep",
     healthy,
     "Sleep",
     {"Set a phone alarm for bedtime", "Dim the lights an hour before bed",
      "Charge my phone outside the bedroom"}},
    {"stress",
     healthy,
     "Handling stress",
     {"Take five slow breaths before my next task",
      "Write down what is on my mind for five minutes",
      "Step outside for two minutes of fresh air"}},
    {"food",
     healthy,
     "Eating well",
     {"Plan three dinners for the week", "Add one vegetable to tonight's dinner",
      "Wash and cut fruit so it is ready to grab"}},
    {"water",
     healthy,
     "Drinking water",
     {"Fill a water bottle first thing in the morning", "Drink a glass of water with every meal",
      "Keep a glass of water on my desk"}},
    {"checkups",
     healthy,
     "Health checkups",
     {"Write a list of the checkups I am due for", "Call to book one appointment today",
      "Add appointment reminders to my calendar"}},
    {"outdoors",
     healthy,
     "Time outdoors",
     {"Eat lunch outside today", "Find a park or trail near home",
      "Take my morning coffee out to the porch or front step"}},
    {"screens",
     healthy,
     "Screen time",
     {"Turn off notifications I do not need", "Set a daily time limit on one app",
      "Leave my phone in another room during dinner"}},

    {"family",
     people,
     "Family",
     {"Put a family meal on the calendar", "Ask each person at home about their day",
      "Plan one small outing for this weekend"}},
    {"partner",
     people,
     "My partner",
     {"Ask my partner what would make this week easier", "Plan a simple date for this week",
      "Leave a kind note where my partner will find it"}},
    {"friends",
     people,
     "Friends",
     {"Text a friend to set up a time to meet", "Invite a friend along on an errand or a walk",
      "Send a friend a photo that reminded me of them"}},
    {"listening",
     people,
     "Listening",
     {"Put my phone away during my next conversation",
      "Ask one follow-up question before sharing my view",
      "Repeat back what I heard to check I got it right"}},
    {"community",
     people,
     "Community",
     {"Look up one local group or event to try", "Say hello to a neighbor by name",
      "Sign up for one volunteer shift"}},
    {"gratitude",
     people,
     "Gratitude",
     {"Tell one person what I appreciate about them", "Write a short thank-you note today",
      "Write down three things I am thankful for"}},
    {"boundaries",
     people,
     "Boundaries",
     {"Choose one evening this week to keep free", "Practice a kind way to say no",
      "Turn off work notifications after dinner"}},
    {"reachout",
     people,
     "Reaching out",
     {"Call someone I have not talked to in a while",
      "Send a thinking-of-you message to one person",
      "Write down five people I want to stay close to"}},

    {"budget",
     money,
     "Budgeting",
     {"List my regular monthly bills", "Set a weekly limit for one kind of spending",
      "Compare last month's spending to my plan"}},
    {"saving",
     money,
     "Saving",
     {"Choose a weekly amount to set aside", "Give my savings goal a name",
      "Move a small amount into savings today"}},
    {"debt",
     money,
     "Paying down debt",
     {"Write down each debt and what I owe", "Check the balance on one debt today",
      "Add my payment due dates to my calendar"}},
    {"spending",
     money,
     "Spending",
     {"Wait a day before buying something unplanned", "Make a list before I go shopping",
      "Unsubscribe from three store emails"}},
    {"income",
     money,
     "Income",
     {"Write down my wins at work this month", "List three skills people would pay me for",
      "Look up what jobs like mine usually pay"}},
    {"giving",
     money,
     "Giving",
     {"Choose one cause I care about", "Set aside a small amount to give this month",
      "Give away three things I no longer use"}},
    {"planning",
     money,
     "Planning ahead",
     {"Write down one money goal for this year", "Put bill due dates on my calendar",
      "Set a weekly 15 minute money check-in"}},
    {"awareness",
     money,
     "Knowing my numbers",
     {"Write down everything I spend today", "Look over last month's bank statement",
      "Check my account balances this morning"}},

    {"learning",
     better,
     "Learning",
     {"Pick one topic I want to know more about", "Watch one short lesson today",
      "Ask someone to teach me one thing they know well"}},
    {"reading",
     better,
     "Reading",
     {"Put a book where I will see it tonight", "Read ten pages before bed",
      "Get a library card or renew mine"}},
    {"skills",
     better,
     "Building skills",
     {"Practice one skill for 15 minutes today",
      "Write down the next small step in a skill I am building",
      "Ask for feedback on something I made"}},
    {"career",
     better,
     "My work",
     {"Update one section of my resume", "Write down where I want to be in two years",
      "Ask someone I admire for a short chat"}},
    {"focus",
     better,
     "Focus",
     {"Silence my phone for one hour of work", "Write my top three tasks for today",
      "Close every browser tab I am not using"}},
    {"purpose",
     better,
     "Purpose",
     {"Write down five things that matter most to me", "Ask myself what I want more of this year",
      "Do one small thing today that matches my values"}},
    {"creativity",
     better,
     "Creativity",
     {"Spend 15 minutes making something just for fun", "Carry a small notebook for ideas",
      "Try one new recipe, song or sketch this week"}},
    {"habits",
     better,
     "Daily routines",
     {"Tie a new habit to something I already do each day",
      "Mark each day I keep my habit on a calendar", "Set out what I need the night before"}},
};

}  // namespace

// The whole table in its written order: nine healthy tags, then eight each for people, money and
// better, thirty-three in all.
std::span<const TopicTag> topicTags() { return kTags; }

// Returns pointers into the table in table order. An id with no tags gives an empty vector, not an
// error.
std::vector<const TopicTag*> topicTagsOf(ScorecardId scorecard) {
  std::vector<const TopicTag*> tags;
  // Scans every entry on each call rather than keeping an index by scorecard.
  for (const TopicTag& tag : kTags)
    if (tag.scorecardId == scorecard) tags.push_back(&tag);
  return tags;
}

// Matches exactly, so case matters: "Sleep" finds nothing while "sleep" does.
const TopicTag* findTopicTag(std::string_view tag) {
  // Stops at the first match and returns its address in the table.
  for (const TopicTag& known : kTags)
    if (known.tag == tag) return &known;
  return nullptr;
}

std::string tagDisplayName(std::string_view tag) {
  // The table's name is used only when the tag is known and its name is not empty; otherwise the
  // fallback below applies.
  if (const TopicTag* known = findTopicTag(tag); known && !known->name.empty())
    return std::string(known->name);
  // Fallback: the tag itself with its first byte upper-cased, so garden becomes Garden and an
  // empty tag stays empty.
  std::string name(tag);
  // The cast to unsigned char keeps toupper's argument in range for bytes above 127, which a plain
  // signed char would pass as negative.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::span<const std::string_view> tagIdeas(std::string_view tag) {
  const TopicTag* known = findTopicTag(tag);
  // An unknown tag gives an empty span rather than null, so callers can loop over the result
  // without checking.
  if (!known) return {};
  // The span views the ideas held in the table itself, not a copy.
  return known->ideas;
}

}  // namespace lumaro
