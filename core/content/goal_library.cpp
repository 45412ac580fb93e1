/*
 * Holds the goal library as a constant table of C strings and numbers and turns it, once, into the
 * LibraryGoal values the rest of the program reads. Each row is a RawGoal whose RawMeasure entries
 * come from the constexpr helper m; unused measure and tag places are left as null pointers. On
 * the first call to goalLibrary, libraryTable walks the table in order, copies each row into a
 * LibraryGoal and drops the null places, and the result is kept in a function-local static.
 * libraryGoalsOf and findLibraryGoal only read that vector and hand out pointers into it, which
 * stay valid because it is const and never rebuilt.
 */
#include "content/goal_library.h"

#include <iterator>
#include <optional>

namespace lumaro {
namespace {

using enum ScorecardId;
using enum Rhythm;
using enum MeasureKind;
using enum Period;
// Short aliases for the two MeasureRole values, read in each table row's second column; constexpr
// so rows built with them stay constant expressions.
constexpr MeasureRole Do = MeasureRole::doing;
constexpr MeasureRole Get = MeasureRole::getting;

// A way to know as constant data; a null label marks an unused place.
struct RawMeasure {
  // kind, role, period and target map one to one onto the fields of Measure, and measureOf copies
  // them across unchanged.
  MeasureKind kind = MeasureKind::howOften;
  MeasureRole role = MeasureRole::doing;
  // When a row lists a single measure, aggregate initialization fills the second place from these
  // defaults, so its label is null and libraryTable skips it.
  const char* label = nullptr;
  // Defaults to an empty literal rather than null; only label is ever tested to tell a used place
  // from an unused one.
  const char* unit = "";
  Period period = Period::week;
  // The value the measure aims at, read by its kind: a ceiling for stayUnder rows such as at most
  // 3 sugary drinks a week, a count for howOften rows such as 4 days.
  double target = 0;
  // Set only when m gets a seventh argument, and every such row in the table is a moveNumber
  // measure; it may lie below the target, as push-ups from 4 to 10, or above it, as the balance
  // owed from 1000 down to 700.
  std::optional<double> start;
};

// Builds one RawMeasure in the column order described above the table; being constexpr, it keeps
// kLibraryTable constant data, and leaving out the last argument keeps start empty.
constexpr RawMeasure m(MeasureKind kind, MeasureRole role, const char* label, const char* unit, Period period,
                       double target, std::optional<double> start = std::nullopt) {
  // The braces fill RawMeasure in field order, so adding or reordering its fields needs the same
  // change here, or values land in the wrong fields wherever the types convert.
  return {kind, role, label, unit, period, target, start};
}

// A library goal as constant data, in the module's data rather than as one
// long function that builds every string: the first "Draft it" no longer
// waits for the engine to compile and run that function.
struct RawGoal {
  // The key findLibraryGoal matches on; in this table the letter before the first dash follows the
  // scorecard: h healthy, p people, m money, b better.
  const char* id;
  // libraryGoalsOf filters on this value, so a row's scorecard decides which list it shows up in.
  ScorecardId scorecardId;
  // Rows of one area sit next to each other in the table, so the in-order result of libraryGoalsOf
  // keeps each area's goals together.
  const char* area;
  // name, want and why are copied into LibraryGoal as written, with no change.
  const char* name;
  const char* want;
  const char* why;
  // The goal's length in weeks; rows in this table run from 2 weeks up to 26 for the rainy day
  // fund.
  int weeks;
  Rhythm rhythm;
  // One or two measures per goal; a row with one m call leaves the second place at its defaults,
  // and libraryTable drops it, so goal.measures holds one or two entries in row order.
  RawMeasure measures[2];
  // Exactly one first step per goal, copied as the goal's firstAction.
  const char* firstAction;
  // A row listing one tag leaves the second place value-initialized to null.
  const char* tags[2];  // a null tag marks an unused place
};

// Each goal reads: id, scorecard, area, name; want; why; weeks and rhythm;
// its ways to know (kind, role, label, unit, period, target, start); its first
// step; its tags.
constexpr RawGoal kLibraryTable[] = {
  // clang-format off
  {"h-move-4-days", healthy, "My Body", "Get regular exercise",
   "Move my body for 30 minutes, four days a week.",
   "I want more energy for the people and things I love.",
   8, twiceWeekly,
   {m(howOften, Do, "Days I exercised", "days", week, 4),
    m(howItFeels, Get, "How much energy I have", "rating", week, 80)},
   "Lay out workout clothes the night before",
   {"movement"}},
  {"h-walk-daily-steps", healthy, "My Body", "Walk more each day",
   "Walk 7,000 steps a day.",
   "Walking clears my head and keeps me feeling young.",
   6, daily,
   {m(howMuch, Do, "Steps per day", "steps", day, 7000),
    m(moveNumber, Get, "Minutes I can walk without a rest", "minutes", week, 40, 15)},
   "Check how many steps I take on a normal day",
   {"movement", "outdoors"}},
  {"h-strength-twice", healthy, "My Body", "Build some strength",
   "Do a 20 minute strength routine at home, twice a week.",
   "I want to carry groceries and climb stairs without thinking about it.",
   12, twiceWeekly,
   {m(howOften, Do, "Strength sessions", "sessions", week, 2),
    m(moveNumber, Get, "Push-ups in a row", "push-ups", week, 10, 4)},
   "Pick three simple moves and write them on a sticky note",
   {"strength", "movement"}},
  {"h-time-outdoors", healthy, "My Body", "Spend time outdoors",
   "Spend at least two hours outdoors every week, rain or shine.",
   "I always feel better after some fresh air.",
   8, twiceWeekly,
   {m(howMuch, Do, "Minutes outdoors", "minutes", week, 120)},
   "Find a park, path or bench I like close to home",
   {"outdoors"}},
  {"h-book-checkups", healthy, "My Body", "Catch up on checkups",
   "Book the routine checkups I have been putting off and go to them within six weeks.",
   "I want to stop carrying this around on my to-do list.",
   6, weekly,
   {m(doneOrNot, Do, "Checkups booked and done", "done", week, 1)},
   "Write a list of the appointments I have been putting off",
   {"checkups"}},
  {"h-bed-on-time", healthy, "My Mind", "Keep a steady bedtime",
   "Be in bed with the lights out by 10:30, five nights a week.",
   "I am kinder and sharper when I get enough sleep.",
   4, daily,
   {m(howOften, Do, "Nights in bed on time", "nights", week, 5),
    m(howItFeels, Get, "How rested I feel", "rating", week, 80)},
   "Set a phone alarm for 30 minutes before bedtime",
   {"sleep"}},
  {"h-quiet-minutes", healthy, "My Mind", "Take a quiet pause",
   "Sit quietly and breathe for 10 minutes every day.",
   "I want to feel less rushed and more like myself.",
   4, daily,
   {m(howMuch, Do, "Quiet minutes per day", "minutes", day, 10),
    m(howItFeels, Get, "How calm I feel", "rating", week, 80)},
   "Choose a chair and a time of day for my quiet minutes",
   {"stress"}},
  {"h-evening-screens", healthy, "My Mind", "Less evening screen time",
   "Keep my screen time after dinner under 60 minutes a night.",
   "I want my evenings back for rest and real life.",
   4, daily,
   {m(stayUnder, Do, "Screen minutes after dinner", "minutes", day, 60)},
   "Move my phone charger out of the bedroom",
   {"screens", "sleep"}},
  {"h-phone-free-mornings", healthy, "My Mind", "Start mornings phone-free",
   "Keep my phone out of reach for the first 30 minutes after I wake up, five days a week.",
   "I want to start the day on my own terms.",
   4, daily,
   {m(howOften, Do, "Phone-free mornings", "mornings", week, 5)},
   "Buy or dig out a simple alarm clock",
   {"screens", "stress"}},
  {"h-three-good-things", healthy, "My Mind", "Notice the good",
   "Write down three good things from my day, four nights a week.",
   "I want to remember the good parts, not just the hard ones.",
   6, twiceWeekly,
   {m(howOften, Do, "Nights I wrote my three things", "nights", week, 4)},
   "Put a notebook and pen next to my bed",
   {"stress"}},
  {"h-cook-at-home", healthy, "Feed Me", "Cook at home more",
   "Cook dinner at home four nights a week.",
   "Home cooking is better for me and easier on my wallet.",
   8, twiceWeekly,
   {m(howOften, Do, "Dinners cooked at home", "dinners", week, 4)},
   "Pick four simple dinners and write the shopping list",
   {"food"}},
  {"h-drink-water", healthy, "Feed Me", "Drink more water",
   "Drink six glasses of water every day.",
   "I feel clearer and less tired when I drink enough water.",
   4, daily,
   {m(howMuch, Do, "Glasses of water per day", "glasses", day, 6)},
   "Fill a water bottle and keep it where I can see it",
   {"water"}},
  {"h-more-vegetables", healthy, "Feed Me", "Eat more vegetables",
   "Have vegetables with dinner five nights a week.",
   "I want to feel good about what is on my plate.",
   6, twiceWeekly,
   {m(howOften, Do, "Dinners with vegetables", "dinners", week, 5)},
   "Add two vegetables I like to this week's shopping list",
   {"food"}},
  {"h-fewer-sugary-drinks", healthy, "Feed Me", "Fewer sugary drinks",
   "Have no more than three sugary drinks a week.",
   "I want to enjoy a treat without it becoming a habit.",
   6, twiceWeekly,
   {m(stayUnder, Do, "Sugary drinks this week", "drinks", week, 3)},
   "Stock the fridge with sparkling water or unsweetened tea",
   {"food", "water"}},
  {"p-family-meals", people, "Family", "Eat together more",
   "Sit down for a family meal with no screens, three times a week.",
   "Our best talks happen around the table.",
   8, twiceWeekly,
   {m(howOften, Do, "Family meals together", "meals", week, 3),
    m(howItFeels, Get, "How close we feel", "rating", week, 80)},
   "Choose three meals this week and put them on the calendar",
   {"family"}},
  {"p-weekly-date", people, "Family", "Make time for us",
   "Have one unhurried date with my partner every week.",
   "I do not want us to only talk about chores and schedules.",
   12, weekly,
   {m(howOften, Do, "Dates with my partner", "dates", week, 1),
    m(howItFeels, Get, "How connected we feel", "rating", week, 80)},
   "Ask my partner which evening works best this week",
   {"partner"}},
  {"p-call-family", people, "Family", "Call family more often",
   "Call a family member twice a week just to talk.",
   "I never regret picking up the phone.",
   8, twiceWeekly,
   {m(howOften, Do, "Calls to family", "calls", week, 2)},
   "Pick two regular times each week for a call",
   {"family", "reachout"}},
  {"p-protect-family-time", people, "Family", "Protect family time",
   "Let work cut into my family time no more than twice a week.",
   "The people at home deserve my full attention.",
   6, twiceWeekly,
   {m(stayUnder, Do, "Work interruptions at home", "interruptions", week, 2)},
   "Decide what time my workday ends and tell my family",
   {"boundaries", "family"}},
  {"p-say-thanks-at-home", people, "Family", "Say what I appreciate",
   "Tell someone in my family one thing I appreciate about them, five days a week.",
   "I think kind things all the time and forget to say them.",
   4, daily,
   {m(howOften, Do, "Days I said thank you", "days", week, 5)},
   "Tell one person at home what I appreciated about them today",
   {"gratitude", "family"}},
  {"p-reach-out-to-friends", people, "Friends", "Reach out to friends",
   "Call or message two friends I have not talked to lately, every week.",
   "Good friends are worth the effort of staying in touch.",
   8, weekly,
   {m(howOften, Do, "Friends I reached out to", "friends", week, 2)},
   "Write down five friends I miss",
   {"friends", "reachout"}},
  {"p-walk-with-a-friend", people, "Friends", "Walk with a friend",
   "Go for a walk with a friend once a week.",
   "We both get fresh air and a good talk.",
   8, weekly,
   {m(howOften, Do, "Walks with a friend", "walks", week, 1),
    m(howItFeels, Get, "How connected I feel", "rating", week, 80)},
   "Text a friend and suggest a day and a route",
   {"friends"}},
  {"p-host-a-meal", people, "Friends", "Host a get-together",
   "Invite friends over for a simple meal within the next six weeks.",
   "I want my home to be a place where friends gather.",
   6, weekly,
   {m(doneOrNot, Do, "Get-together hosted", "done", week, 1)},
   "Pick a date and text three friends",
   {"friends"}},
  {"p-meet-new-people", people, "Friends", "Make new friends",
   "Go to one group activity a week where I can meet new people.",
   "I would love a few more people to call on a Saturday.",
   12, weekly,
   {m(howOften, Do, "Group activities I went to", "activities", week, 1),
    m(moveNumber, Get, "New people I know by name", "people", week, 5, 0)},
   "Find one class, club or meetup happening this week",
   {"friends", "community"}},
  {"p-listen-well", people, "Friends", "Be a better listener",
   "Have a phone-free conversation where I listen more than I talk, five days a week.",
   "I want people to feel heard when they are with me.",
   4, daily,
   {m(howOften, Do, "Days I listened well", "days", week, 5)},
   "Put my phone face down in my next conversation",
   {"listening"}},
  {"p-volunteer-weekly", people, "Community", "Give my time",
   "Volunteer two hours a week with a local group I care about.",
   "I want to give something back to the place I live.",
   12, weekly,
   {m(howMuch, Do, "Hours volunteered", "hours", week, 2)},
   "Look up two local groups that need helpers",
   {"community"}},
  {"p-know-my-neighbors", people, "Community", "Know my neighbors",
   "Stop to chat with a neighbor once a week and learn six names in eight weeks.",
   "I want to live on a street where people look out for each other.",
   8, weekly,
   {m(howOften, Do, "Chats with neighbors", "chats", week, 1),
    m(moveNumber, Get, "Neighbors I know by name", "neighbors", week, 6, 1)},
   "Say hello to the next neighbor I see and ask their name",
   {"community", "reachout"}},
  {"p-join-a-group", people, "Community", "Join a local group",
   "Find and join one club, class or group near me within four weeks.",
   "I want to feel like I belong somewhere outside of home and work.",
   4, weekly,
   {m(doneOrNot, Do, "Group joined", "done", week, 1)},
   "Search for groups near me that match one of my interests",
   {"community", "friends"}},
  {"p-small-kind-things", people, "Community", "Do small kind things",
   "Do one small kind thing for someone outside my home, three times a week.",
   "Little things can turn somebody's whole day around.",
   6, twiceWeekly,
   {m(howOften, Do, "Kind things I did", "times", week, 3)},
   "Think of one person nearby who could use a hand this week",
   {"community"}},
  {"m-ask-for-pay-review", money, "Earn", "Prepare for a pay talk",
   "List my wins at work and ask for a pay review within eight weeks.",
   "I want my pay to keep up with what I bring to the job.",
   8, weekly,
   {m(doneOrNot, Do, "Pay talk held", "done", week, 1)},
   "Start a list of my wins from the past year",
   {"income", "planning"}},
  {"m-side-project-income", money, "Earn", "Earn a little extra",
   "Spend three hours a week on a side project that brings in extra money.",
   "A little extra each month would give me room to breathe.",
   12, weekly,
   {m(howMuch, Do, "Hours on my side project", "hours", week, 3),
    m(moveNumber, Get, "Extra dollars earned", "dollars", week, 300, 0)},
   "Write down three things people might pay me to do",
   {"income"}},
  {"m-sell-unused-things", money, "Earn", "Sell what I don't use",
   "List two things I no longer use for sale every week.",
   "My clutter could be somebody else's bargain.",
   6, weekly,
   {m(howOften, Do, "Items listed for sale", "items", week, 2)},
   "Walk through one room and pick two things to sell",
   {"income"}},
  {"m-grow-earning-skills", money, "Earn", "Grow my earning skills",
   "Spend two hours a week learning a skill that could raise my pay.",
   "I want more options for the kind of work I can do.",
   12, weekly,
   {m(howMuch, Do, "Hours spent learning", "hours", week, 2)},
   "Choose one skill and find a free place to start learning it",
   {"income", "planning"}},
  {"m-track-spending", money, "Spend", "Know where money goes",
   "Write down what I spend every day for four weeks.",
   "I want to stop wondering where it all went.",
   4, daily,
   {m(howOften, Do, "Days I tracked my spending", "days", week, 7),
    m(howItFeels, Get, "How in control of my money I feel", "rating", week, 80)},
   "Pick one place to record spending, a notebook or an app",
   {"awareness", "spending"}},
  {"m-simple-budget", money, "Spend", "Make a simple budget",
   "Write a simple monthly budget and finish it within two weeks.",
   "I want a plan for my money instead of a guess.",
   2, weekly,
   {m(doneOrNot, Do, "Budget written", "done", week, 1)},
   "Gather last month's bills and statements",
   {"budget", "planning"}},
  {"m-eating-out-limit", money, "Spend", "Spend less eating out",
   "Keep what I spend on eating out under 40 dollars a week.",
   "I would rather put that money toward something that lasts.",
   8, twiceWeekly,
   {m(stayUnder, Do, "Dollars spent eating out", "dollars", week, 40)},
   "Add up what I spent on eating out last week",
   {"spending", "budget"}},
  {"m-pause-before-buying", money, "Spend", "Pause before I buy",
   "Wait a day before any unplanned purchase and keep impulse buys to one a week or fewer.",
   "I want to buy things because I chose them, not because I was bored.",
   6, twiceWeekly,
   {m(stayUnder, Do, "Impulse buys this week", "purchases", week, 1)},
   "Remove my saved card details from one shopping site",
   {"spending", "awareness"}},
  {"m-give-weekly", money, "Spend", "Give to a cause",
   "Set aside 10 dollars a week to give to a cause I care about.",
   "Giving reminds me that I have enough to share.",
   12, weekly,
   {m(howMuch, Do, "Dollars set aside to give", "dollars", week, 10)},
   "Choose one cause or group I want to support",
   {"giving"}},
  {"m-save-every-week", money, "Save", "Save every week",
   "Put 50 dollars into savings every week.",
   "I want saving to be something I just do, like brushing my teeth.",
   12, weekly,
   {m(howMuch, Do, "Dollars saved this week", "dollars", week, 50),
    m(howItFeels, Get, "How secure I feel about money", "rating", week, 80)},
   "Choose the day each week I will move money into savings",
   {"saving"}},
  {"m-rainy-day-fund", money, "Save", "Start a rainy day fund",
   "Build a rainy day fund of 500 dollars over 26 weeks.",
   "I want a surprise bill to be a bother, not a crisis.",
   26, weekly,
   {m(howMuch, Do, "Dollars added to my fund", "dollars", week, 20),
    m(moveNumber, Get, "Rainy day fund balance", "dollars", week, 500, 0)},
   "Decide where I will keep my rainy day money",
   {"saving", "planning"}},
  {"m-pay-down-a-debt", money, "Save", "Pay down a debt",
   "Pay 25 extra dollars a week toward one debt.",
   "I want to owe a little less every month.",
   12, weekly,
   {m(howMuch, Do, "Extra dollars paid", "dollars", week, 25),
    m(moveNumber, Get, "Balance I owe", "dollars", week, 700, 1000)},
   "Write down each debt and what I owe on it",
   {"debt"}},
  {"m-no-spend-days", money, "Save", "Have no-spend days",
   "Have two days a week where I spend no money at all.",
   "It shows me how much I already have.",
   6, twiceWeekly,
   {m(howOften, Do, "No-spend days", "days", week, 2)},
   "Pick my two no-spend days for this week",
   {"saving", "spending"}},
  {"m-trim-subscriptions", money, "Save", "Trim my subscriptions",
   "Review every subscription I pay for and cancel the ones I do not use within two weeks.",
   "I do not want to pay for things I forgot I had.",
   2, weekly,
   {m(doneOrNot, Do, "Subscriptions reviewed", "done", week, 1)},
   "List every subscription that charges me each month",
   {"saving", "awareness"}},
  {"b-read-every-day", better, "Learn", "Read every day",
   "Read for 20 minutes every day.",
   "Books take me places my phone never does.",
   12, daily,
   {m(howMuch, Do, "Minutes read per day", "minutes", day, 20),
    m(moveNumber, Get, "Books finished", "books", week, 3, 0)},
   "Put a book on my pillow so I see it at bedtime",
   {"reading", "habits"}},
  {"b-practice-a-skill", better, "Learn", "Practice a new skill",
   "Practice a skill I want to learn for 90 minutes every week.",
   "I miss the feeling of getting better at something.",
   8, twiceWeekly,
   {m(howMuch, Do, "Minutes of practice", "minutes", week, 90),
    m(howItFeels, Get, "How confident I feel in my skill", "rating", week, 80)},
   "Choose the skill and block three 30 minute practice times",
   {"skills", "learning"}},
  {"b-finish-a-course", better, "Learn", "Finish a course",
   "Complete two lessons a week until I finish one full course.",
   "I have started plenty of courses and I want to finish one.",
   12, twiceWeekly,
   {m(howOften, Do, "Lessons completed", "lessons", week, 2)},
   "Pick one course and write its lessons on a checklist",
   {"learning"}},
  {"b-learn-from-someone", better, "Learn", "Learn from someone",
   "Ask one person I admire for a conversation about their path within four weeks.",
   "Someone has already walked the road I am on.",
   4, weekly,
   {m(doneOrNot, Do, "Conversation held", "done", week, 1)},
   "Write down three people I could learn from",
   {"learning", "career"}},
  {"b-less-scrolling", better, "Learn", "Swap scrolling for learning",
   "Keep social media under 30 minutes a day so I have time to learn.",
   "I want my free time to add up to something.",
   4, daily,
   {m(stayUnder, Do, "Social media minutes per day", "minutes", day, 30)},
   "Move social apps off my home screen",
   {"focus", "habits"}},
  {"b-focus-hour", better, "Work", "Protect focus time",
   "Do one hour of focused work with notifications off, four days a week.",
   "My best work happens when nothing is buzzing at me.",
   6, daily,
   {m(howOften, Do, "Days with a focus hour", "days", week, 4),
    m(howItFeels, Get, "How focused I feel at work", "rating", week, 80)},
   "Block one hour on tomorrow's calendar and silence my phone",
   {"focus"}},
  {"b-plan-tomorrow", better, "Work", "Plan my day ahead",
   "Write down my top three tasks for tomorrow before I finish each workday.",
   "I want to start each morning knowing what matters.",
   4, daily,
   {m(howOften, Do, "Days I planned ahead", "days", week, 5)},
   "Set a reminder for ten minutes before I finish work",
   {"habits", "focus"}},
  {"b-refresh-resume", better, "Work", "Refresh my resume",
   "Update my resume with my latest work within two weeks.",
   "I want to be ready when a good chance comes along.",
   2, weekly,
   {m(doneOrNot, Do, "Resume updated", "done", week, 1)},
   "List what I have done at work since my last update",
   {"career"}},
  {"b-finish-on-time", better, "Work", "Finish work on time",
   "Work past my finish time no more than one evening a week.",
   "I want to have something left for the rest of my life.",
   6, twiceWeekly,
   {m(stayUnder, Do, "Late evenings this week", "evenings", week, 1)},
   "Set an alarm for 15 minutes before my finish time",
   {"career", "habits"}},
  {"b-ask-for-feedback", better, "Work", "Ask for feedback",
   "Ask someone I work with for one piece of feedback every week.",
   "I cannot fix what nobody tells me about.",
   8, weekly,
   {m(howOften, Do, "Times I asked for feedback", "times", week, 1)},
   "Choose one piece of work and one person to ask about it",
   {"career", "skills"}},
  {"b-name-what-matters", better, "Purpose", "Name what matters",
   "Write down my top five values and a one-sentence personal mission within two weeks.",
   "I want something steady to steer by.",
   2, weekly,
   {m(doneOrNot, Do, "Values and mission written", "done", week, 1)},
   "Set aside 20 quiet minutes with a pen and paper",
   {"purpose"}},
  {"b-weekly-look-back", better, "Purpose", "Reflect every week",
   "Spend 15 minutes every weekend looking back on my week and choosing one thing to change.",
   "I do not want the weeks to blur together.",
   8, weekly,
   {m(howOften, Do, "Weekly look-backs done", "times", week, 1),
    m(howItFeels, Get, "How well my week matched what matters to me", "rating", week, 80)},
   "Pick a day and time for my weekly look-back",
   {"purpose", "habits"}},
  {"b-make-something", better, "Purpose", "Make something weekly",
   "Spend one hour a week making something just for the joy of it.",
   "I feel most like myself when I am creating.",
   8, weekly,
   {m(howMuch, Do, "Minutes spent creating", "minutes", week, 60)},
   "Gather what I need for one small project",
   {"creativity"}},
  {"b-work-on-a-dream", better, "Purpose", "Work on a dream",
   "Spend two hours a week on a personal project that matters to me.",
   "I have talked about this for years and I am ready to begin.",
   12, weekly,
   {m(howMuch, Do, "Hours on my project", "hours", week, 2),
    m(moveNumber, Get, "Project steps finished", "steps", week, 10, 0)},
   "Write down the first three steps of my project",
   {"purpose", "creativity"}},
  // clang-format on
};

// Copies a RawMeasure field by field into a fresh Measure; any Measure field not set here keeps
// its default. It is called only for places whose label is non-null, so label is never taken from
// a null pointer.
Measure measureOf(const RawMeasure& raw) {
  Measure measure;
  measure.kind = raw.kind;
  measure.role = raw.role;
  measure.label = raw.label;
  measure.unit = raw.unit;
  measure.period = raw.period;
  measure.target = raw.target;
  // Copies the optional as is, so rows that gave no start leave the Measure's start empty.
  measure.start = raw.start;
  return measure;
}

// Builds the whole library in table order; goalLibrary calls this once and keeps the result.
std::vector<LibraryGoal> libraryTable() {
  std::vector<LibraryGoal> goals;
  // One slot per table row, so push_back below never has to grow the vector.
  goals.reserve(std::size(kLibraryTable));
  for (const RawGoal& raw : kLibraryTable) {
    LibraryGoal goal;
    goal.id = raw.id;
    goal.scorecardId = raw.scorecardId;
    goal.area = raw.area;
    goal.name = raw.name;
    goal.want = raw.want;
    goal.why = raw.why;
    goal.weeks = raw.weeks;
    goal.rhythm = raw.rhythm;
    // Keeps only the filled places and in their order: h-time-outdoors yields one Measure,
    // h-move-4-days yields two.
    for (const RawMeasure& measure : raw.measures)
      if (measure.label != nullptr) goal.measures.push_back(measureOf(measure));
    goal.firstAction = raw.firstAction;
    // Likewise for tags: h-walk-daily-steps keeps both movement and outdoors, while h-move-4-days
    // keeps only movement.
    for (const char* tag : raw.tags)
      if (tag != nullptr) goal.tags.emplace_back(tag);
    // Moves the finished goal in, so its strings and vectors are not copied a second time.
    goals.push_back(std::move(goal));
  }
  return goals;
}

}  // namespace

// The static is built on the first call, and that initialization happens once even when several
// threads call at the same time; later calls return the same const vector, so references and
// pointers into it hold until the program ends.
const std::vector<LibraryGoal>& goalLibrary() {
  static const std::vector<LibraryGoal> kLibrary = libraryTable();
  return kLibrary;
}

// Scans the whole library on each call and keeps pointers to the rows of one scorecard in table
// order, so each area's goals stay together; the pointers point into the static vector and stay
// valid. A scorecard with no rows gives an empty vector.
std::vector<const LibraryGoal*> libraryGoalsOf(ScorecardId scorecard) {
  std::vector<const LibraryGoal*> goals;
  for (const LibraryGoal& goal : goalLibrary())
    if (goal.scorecardId == scorecard) goals.push_back(&goal);
  return goals;
}

// Linear scan for an exact id match, returning the first row found or nullptr when no row has that
// id; for example "h-bed-on-time" finds the "Keep a steady bedtime" row, the libraryId the example
// plan's sleep goal carries.
const LibraryGoal* findLibraryGoal(std::string_view id) {
  for (const LibraryGoal& goal : goalLibrary())
    if (goal.id == id) return &goal;
  return nullptr;
}

}  // namespace lumaro
