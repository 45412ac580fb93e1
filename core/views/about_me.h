// The About me sections, each a plain record of the plan: For My Eyes Only,
// Get to know me, the deeper statements and My profile. They serve as steps
// of the Getting Started flows and as its sub-pages alike; every answer they
// show is the plan's, and every word that depends on the answers is here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/question_sets.h"
#include "plan/records.h"
#include "views/about_me_readings.h"

namespace lumaro {

// ---- For My Eyes Only

struct PromptBox {
  const ReflectionPrompt* prompt = nullptr;
  std::optional<std::string> text;  // a text prompt's answer, when it is text
  std::optional<double> value;      // a slider's answer, when it is a number
  bool worrying = false;            // the support card shows under it
};

struct PromptGroup {
  const PromptSection* section = nullptr;
  std::vector<PromptBox> prompts;
};

struct GoalLineBox {
  std::string id;
  std::string label;  // "Short-term goal 2", for assistive technology
  std::string_view placeholder;
  std::string text;   // as typed
  bool worrying = false;
};

struct GoalLineList {
  std::string_view term;  // "short" or "long"
  std::string_view title;
  std::string_view hint;
  std::vector<GoalLineBox> lines;  // the boxes shown
};

struct ExampleChoice {
  std::string_view title;  // visions only
  std::string_view text;
  bool pressed = false;    // it is the text the plan holds
};

struct ForMyEyesOnlyArgs {
  int missionPage = 0;  // which three of the mission examples show
};

struct ForMyEyesOnlyView {
  std::string name;
  bool nameBlank = true;
  std::optional<int> mood;
  std::vector<PromptGroup> groups;
  std::vector<GoalLineList> goalLists;
  std::string mission;
  bool missionWorrying = false;
  std::vector<ExampleChoice> missionExamples;
  int missionPage = 0;
  int nextMissionPage = 0;
  std::string vision;
  bool visionWorrying = false;
  std::vector<ExampleChoice> visionExamples;
};

ForMyEyesOnlyView buildForMyEyesOnly(const Plan& plan, const ForMyEyesOnlyArgs& args);

// ---- Get to know me

struct StatementBox {
  const AssessmentStatement* statement = nullptr;
  std::optional<double> value;
};

struct StatementTile {
  ScorecardId scorecard = ScorecardId::healthy;
  std::string name;   // as the plan shows the scorecard
  std::string line;   // "{question} Tap how much you agree with each line."
  int answered = 0;
  int total = 0;
  std::string count;  // "3 of 10 answered"
  std::vector<StatementBox> statements;
};

struct StyleBox {
  const StyleQuestion* question = nullptr;
  std::optional<double> value;
};

struct GetToKnowMeArgs {
  std::vector<ScorecardId> scorecards;
  bool style = false;  // the style questions and the deeper disclosure
};

struct GetToKnowMeView {
  std::vector<StatementTile> tiles;
  bool showStyle = false;
  std::vector<StyleBox> style;
  int deeperAnswered = 0;
  std::string deeperStatus;  // "Optional. About three minutes." ...
};

GetToKnowMeView buildGetToKnowMe(const Plan& plan, const GetToKnowMeArgs& args);

// ---- The deeper statements

struct DeeperItem {
  const PersonalityItem* item = nullptr;
  std::optional<double> answer;  // 1 to 5 as stored
  std::optional<double> scale;   // where the agree scale shows it, -10 to 10
};

struct TraitRow {
  const Trait* trait = nullptr;
  TraitReading reading;
  std::optional<double> place;  // the marker, percent from the left
  std::string described;        // the bar as assistive technology reads it
  std::string_view sentence;    // for the level
  std::string waiting;          // "3 of 4 answered so far."
};

struct DeeperView {
  int answered = 0;
  std::string count;  // "5 of 20 answered"
  std::vector<DeeperItem> items;
  bool anyLevel = false;
  std::vector<TraitRow> traits;
};

DeeperView buildDeeper(const Plan& plan);

// The answer stored for a stop of the agree scale (-10 ... 10 gives 1 ... 5).
double deeperAnswerOf(double stop);

// ---- My profile

struct ProfileTrait {
  std::string_view name;
  std::string_view sentence;
};

struct ProfileView {
  std::string name;     // trimmed
  std::string heading;  // the name, or "Your name goes here"
  std::string letter;   // the avatar's letter
  std::optional<std::string> photo;
  std::string photoAlt;
  std::string photoButton;  // "Add a photo" or "Change photo"
  std::string styleLine;    // the style sentences, or how to get them
  bool styleAnswered = false;
  std::string mission;  // trimmed
  std::string_view missionEmpty;
  std::string vision;
  std::string_view visionEmpty;
  std::vector<std::string_view> focusTags;
  std::vector<std::string> focusWords;
  std::string_view focusNote;  // the line after the chips, or the empty text
  std::vector<std::string> shortLines;
  std::vector<std::string> longLines;
  std::string_view goalsEmpty;
  std::vector<ProfileTrait> traits;  // those with a level
};

ProfileView buildProfile(const Plan& plan);

}  // namespace lumaro
