/*
 * Builds the display records for the four About me sections (For My Eyes Only, Get to know me, the
 * deeper statements and My profile) from a Plan, without changing the plan. Each build function
 * walks a content table in order, looks up the plan's answers by id through answerOf and the
 * reading helpers (readTraits, deeperAnswered, goalLineBoxes, moodOf and others), and fills a view
 * struct with both the raw answers and the sentences that depend on them. The helpers in the
 * anonymous namespace format counts, copy an optional numeric answer and assemble one goal list.
 * The JSON writers take these views as they stand.
 */
#include "views/about_me.h"

#include <cmath>
#include <string>

#include "content/scorecards.h"
#include "content/topics.h"
#include "plan/js_text.h"
#include "views/person.h"

namespace lumaro {
namespace {

// One goal term's wording. term prefixes the goal line keys ("short-1" to "short-4"), and
// placeholders is indexed by box position, which goalLineBoxes caps at four.
struct GoalListSpec {
  std::string_view term;
  std::string_view title;
  std::string_view hint;
  std::string_view label;  // "{label} {n}"
  std::string_view placeholders[4];
};

// The order here is the order of view.goalLists: short-term first, then long-term.
constexpr GoalListSpec kGoalLists[] = {
    {"short", "In the next few months", "Up to four short-term goals.", "Short-term goal",
     {"Walk every morning", "Be in bed by 10:30", "Cook dinner at home more often", "Drink more water"}},
    {"long", "In the next few years", "Up to four long-term goals.", "Long-term goal",
     {"Feel strong and full of energy", "Finish my degree", "Have a cushion for surprises", "See more of my old friends"}},
};

// The page count is the number of mission examples divided by this, rounded down, so examples past
// the last whole page are never shown.
constexpr int kMissionsPerPage = 3;

// The tail carries its own leading space: countText(3, 10, " answered") gives "3 of 10 answered".
std::string countText(int done, int of, std::string_view tail) {
  return std::to_string(done) + " of " + std::to_string(of) + std::string(tail);
}

// Copies the stored number into an optional, or gives nullopt when the key has no answer.
std::optional<double> numberOf(const OrderedMap<double>& answers, std::string_view key) {
  const double* answer = answerOf(answers, key);
  return answer ? std::optional<double>(*answer) : std::nullopt;
}

// Always reads four texts, "term-1" to "term-4", with a missing goalLines map or key read as an
// empty string. goalLineBoxes then picks how many boxes show: texts "a", "", "b", "" have their
// last filled entry at index 2, giving 2 + 2 = 4. All-blank texts give max(2, -1 + 2) = 2. So one
// spare box follows the last filled line, with at least two and at most four boxes.
GoalLineList goalList(const Plan& plan, const GoalListSpec& spec) {
  std::vector<std::string> texts;
  for (int n = 1; n <= 4; ++n) {
    const std::string key = std::string(spec.term) + "-" + std::to_string(n);
    const std::string* text = plan.goalLines ? answerOf(*plan.goalLines, key) : nullptr;
    texts.push_back(text ? *text : std::string());
  }
  GoalLineList list{spec.term, spec.title, spec.hint, {}};
  const int shown = goalLineBoxes(texts);
  for (int i = 0; i < shown; ++i) {
    const std::string n = std::to_string(i + 1);
    // The id repeats the key read above, so an edit can be stored back under it. The worrying flag
    // is tested on the untrimmed text.
    list.lines.push_back({std::string(spec.term) + "-" + n, std::string(spec.label) + " " + n, spec.placeholders[i],
                          texts[i], mentionsWorry(texts[i])});
  }
  return list;
}

}  // namespace

ForMyEyesOnlyView buildForMyEyesOnly(const Plan& plan, const ForMyEyesOnlyArgs& args) {
  ForMyEyesOnlyView view;
  view.name = plan.profile.name;
  // nameBlank tests the trimmed name, while name keeps the text exactly as stored.
  view.nameBlank = trimText(plan.profile.name).empty();
  view.mood = moodOf(plan.reflection);

  // Groups follow promptSections order, and prompts inside a group follow reflectionPrompts order.
  // Every prompt whose section matches is included, answered or not. A prompt naming no listed
  // section lands in no group.
  for (const PromptSection& section : promptSections()) {
    PromptGroup group{&section, {}};
    for (const ReflectionPrompt& prompt : reflectionPrompts()) {
      if (prompt.section != section.name) continue;
      PromptBox box{&prompt, std::nullopt, std::nullopt, false};
      if (const Answer* answer = answerOf(plan.reflection, prompt.id)) {
        // An answer is used only when its stored type fits the prompt kind. A mismatch leaves both
        // text and value empty and worrying false.
        if (prompt.kind == PromptKind::text && std::holds_alternative<std::string>(*answer)) {
          box.text = std::get<std::string>(*answer);
          box.worrying = mentionsWorry(*box.text);
        } else if (prompt.kind == PromptKind::slider && std::holds_alternative<double>(*answer)) {
          box.value = std::get<double>(*answer);
        }
      }
      group.prompts.push_back(std::move(box));
    }
    view.groups.push_back(std::move(group));
  }

  for (const GoalListSpec& spec : kGoalLists) view.goalLists.push_back(goalList(plan, spec));

  view.mission = plan.profile.mission;
  view.missionWorrying = mentionsWorry(view.mission);
  const auto missions = missionExamples();
  const int pages = static_cast<int>(missions.size()) / kMissionsPerPage;
  // Any page asked for is read as one of the four, going round.
  view.missionPage = ((args.missionPage % pages) + pages) % pages;
  // After the last page this wraps back to 0.
  view.nextMissionPage = (view.missionPage + 1) % pages;
  for (int i = 0; i < kMissionsPerPage; ++i) {
    const std::string_view text = missions[static_cast<std::size_t>(view.missionPage * kMissionsPerPage + i)];
    // Pressed only on exact equality with the stored mission, untrimmed.
    view.missionExamples.push_back({{}, text, text == view.mission});
  }

  view.vision = plan.profile.vision;
  view.visionWorrying = mentionsWorry(view.vision);
  // Every vision example is listed, with no paging. Pressed is again exact text equality.
  for (const VisionExample& example : visionExamples())
    view.visionExamples.push_back({example.title, example.text, example.text == view.vision});
  return view;
}

GetToKnowMeView buildGetToKnowMe(const Plan& plan, const GetToKnowMeArgs& args) {
  GetToKnowMeView view;
  // Tiles follow the order of args.scorecards, and a repeated id gives a repeated tile.
  for (ScorecardId id : args.scorecards) {
    const Scorecard scorecard = scorecardOf(plan, id);
    StatementTile tile;
    tile.scorecard = id;
    tile.name = scorecard.name;
    tile.line = scorecard.question + " Tap how much you agree with each line.";
    for (const AssessmentStatement& statement : assessmentStatementsOf(id))
      tile.statements.push_back({&statement, numberOf(plan.assessment, statement.id)});
    tile.total = static_cast<int>(tile.statements.size());
    // total is the number of statements shown. answered counts every statement with any stored
    // answer.
    tile.answered = statementsAnswered(plan.assessment, id);
    tile.count = countText(tile.answered, tile.total, " answered");
    view.tiles.push_back(std::move(tile));
  }
  view.showStyle = args.style;
  // Without args.style the style list stays empty and showStyle is false.
  if (args.style) {
    for (const StyleQuestion& question : styleQuestions())
      view.style.push_back({&question, numberOf(plan.style, question.id)});
  }
  view.deeperAnswered = deeperAnswered(plan.personality);
  // With none answered it is the optional note. At kDeeperStatements or more it is the done note.
  // Otherwise, for example with 5 answered, it reads "5 of {kDeeperStatements} answered so far."
  view.deeperStatus = view.deeperAnswered == 0                   ? "Optional. About three minutes."
                      : view.deeperAnswered >= kDeeperStatements ? "Done. Open it to see your five traits."
                                                                 : countText(view.deeperAnswered, kDeeperStatements, " answered so far.");
  return view;
}

// Maps a scale stop to a stored answer, rounding halves up: -10 gives floor(-1.5) + 3 = 1, 0 gives
// floor(0.5) + 3 = 3, and 5 gives floor(1.5) + 3 = 4.
double deeperAnswerOf(double stop) { return std::floor(stop / 5 + 0.5) + 3; }

DeeperView buildDeeper(const Plan& plan) {
  DeeperView view;
  view.answered = deeperAnswered(plan.personality);
  view.count = countText(view.answered, kDeeperStatements, " answered");
  for (const PersonalityItem& item : personalityItems()) {
    DeeperItem row{&item, numberOf(plan.personality, item.id), std::nullopt};
    // This is the reverse of deeperAnswerOf: answer 4 becomes (4 - 3) * 5 = 5, and 1 becomes -10.
    if (row.answer) row.scale = (*row.answer - 3) * 5;
    view.items.push_back(row);
  }
  // readTraits returns one reading per traits() entry, in that order, so readings[i] belongs to
  // all[i].
  const std::vector<TraitReading> readings = readTraits(plan.personality);
  const auto all = traits();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Trait& trait = all[i];
    TraitRow row{&trait, readings[i], std::nullopt, {}, {}, {}};
    // readTraits sets level and mean together, and only once every item of the trait is answered.
    if (row.reading.level && row.reading.mean) {
      view.anyLevel = true;
      // Stretches a mean of 1 to 5 over 0 to 100 percent: 3.5 gives 2.5 / 4 * 100 = 62.5.
      row.place = (*row.reading.mean - 1) / 4 * 100;
      const TraitLevel level = *row.reading.level;
      const std::string_view where = level == TraitLevel::low    ? "closer to the first"
                                     : level == TraitLevel::high ? "closer to the second"
                                                                 : "about in the middle";
      row.described = "Between \"" + std::string(trait.poles[0]) + "\" and \"" + std::string(trait.poles[1]) +
                      "\": " + std::string(where);
      row.sentence = level == TraitLevel::low ? trait.low : level == TraitLevel::high ? trait.high : trait.middle;
    } else {
      // Only rows without a level get waiting text, such as "3 of 4 answered so far." The rows
      // with a level get place, described and sentence instead.
      row.waiting = countText(row.reading.answered, 4, " answered so far.");
    }
    view.traits.push_back(std::move(row));
  }
  return view;
}

ProfileView buildProfile(const Plan& plan) {
  ProfileView view;
  // heading and photoAlt are built from the trimmed name, while the avatar letter is taken from
  // the raw stored name.
  view.name = std::string(trimText(plan.profile.name));
  view.heading = view.name.empty() ? "Your name goes here" : view.name;
  view.letter = avatarLetter(plan.profile.name);
  view.photo = plan.profile.photo;
  view.photoAlt = view.name.empty() ? "My photo" : "Photo of " + view.name;
  view.photoButton = view.photo ? "Change photo" : "Add a photo";

  // The sentences are joined with single spaces. When none are answered, instruction text takes
  // their place.
  const std::vector<std::string_view> style = styleSentences(plan.style);
  view.styleAnswered = !style.empty();
  for (std::string_view sentence : style) {
    if (!view.styleLine.empty()) view.styleLine += ' ';
    view.styleLine += sentence;
  }
  if (style.empty())
    view.styleLine = "Answer the three style questions in Get to know me and your style shows up here in a sentence.";

  view.mission = std::string(trimText(plan.profile.mission));
  view.missionEmpty = "No mission yet. One sentence is plenty, and there are examples to borrow.";
  view.vision = std::string(trimText(plan.profile.vision));
  view.visionEmpty = "No vision yet. Picture the life you are working toward and say it in a sentence or two.";

  // At most three tags, lowest mean first. focusWords gets exactly one entry per tag, in the same
  // order, and writeProfile pairs the two lists by index.
  view.focusTags = focusTags(plan.assessment);
  for (std::string_view tag : view.focusTags) view.focusWords.push_back(tagDisplayName(tag));
  view.focusNote = view.focusTags.empty()
                       ? "Rate the statements in Get to know me and the places with the most room to grow show up here."
                       : "The places you agreed with least in Get to know me. Good spots for a first goal.";

  // goalLinesOf has already trimmed the texts and dropped the blank ones. Any term other than
  // "short" goes to the long list.
  for (const GoalLine& line : goalLinesOf(plan.goalLines))
    (line.term == "short" ? view.shortLines : view.longLines).push_back(line.text);
  view.goalsEmpty = "No goal lines yet. You can still borrow goals from example people in the next step.";

  const std::vector<TraitReading> readings = readTraits(plan.personality);
  const auto all = traits();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Only traits with a level appear on the profile, in traits() order.
    if (!readings[i].level) continue;
    const TraitLevel level = *readings[i].level;
    view.traits.push_back({all[i].name, level == TraitLevel::low    ? all[i].low
                                        : level == TraitLevel::high ? all[i].high
                                                                    : all[i].middle});
  }
  return view;
}

}  // namespace lumaro
