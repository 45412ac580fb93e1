// The fixed questions behind the About me pages and getting started: the
// private reflection prompts, the statements of "Get to know me", the style
// questions, the deeper statements and their traits, the examples for a
// mission and a vision, and the phrases that bring up the support card.
// Their ids are keys in stored plans (`reflection`, `assessment`, `style`,
// `personality`), so they never change.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"

namespace lumaro {

enum class PromptKind { text, slider };

struct ReflectionPrompt {
  std::string_view id;
  std::string_view section;
  std::string_view text;
  PromptKind kind = PromptKind::text;
  std::array<std::string_view, 2> ends;  // sliders only
};

struct PromptSection {
  std::string_view name;
  std::string_view subtitle;
};

struct AssessmentStatement {
  std::string_view id;
  ScorecardId scorecardId = ScorecardId::healthy;
  std::string_view text;
  std::string_view tag;
};

struct StyleQuestion {
  std::string_view id;
  std::string_view text;
  std::array<std::string_view, 2> ends;  // a negative answer leans to the first
  std::array<std::string_view, 2> low;   // firm, leaning
  std::string_view middle;
  std::array<std::string_view, 2> high;  // firm, leaning
};

struct Trait {
  std::string_view key;
  std::string_view name;
  std::array<std::string_view, 2> poles;  // the low end first
  std::string_view high;
  std::string_view middle;
  std::string_view low;
};

struct PersonalityItem {
  std::string_view id;
  std::string_view trait;
  std::string_view text;
  bool reverse = false;  // agreeing means the low end
};

struct VisionExample {
  std::string_view title;
  std::string_view text;
};

// The twelve prompts in order; the sections in the order of their first prompt.
std::span<const ReflectionPrompt> reflectionPrompts();
std::span<const PromptSection> promptSections();
const ReflectionPrompt* findReflectionPrompt(std::string_view id);

// Ten statements per scorecard, scorecard by scorecard.
std::span<const AssessmentStatement> assessmentStatements();
std::span<const AssessmentStatement> assessmentStatementsOf(ScorecardId scorecard);
const AssessmentStatement* findAssessmentStatement(std::string_view id);

std::span<const StyleQuestion> styleQuestions();
std::span<const Trait> traits();
// Twenty items, four per trait, in the order they are shown.
std::span<const PersonalityItem> personalityItems();
// The note under the deeper statements on where they come from.
std::string_view personalitySourceNote();

std::span<const std::string_view> missionExamples();
std::span<const VisionExample> visionExamples();

// The phrases, in lower case, whose presence in a written answer brings up
// the support card.
std::span<const std::string_view> worryingPhrases();

// True when the text holds a worrying phrase, in any capitals.
bool mentionsWorry(std::string_view text);

}  // namespace lumaro
