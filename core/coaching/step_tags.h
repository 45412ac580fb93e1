// The themes of a goal, which its step ideas are found through: the tags of
// its library goal, or else those its words point to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/records.h"
#include "scoring/score_index.h"

namespace lumaro {

// The keywords of a tag: each must begin a word of the text and may end
// anywhere ("walk" finds "walking"). Empty for a word that is not a tag.
std::vector<std::string_view> tagKeywords(std::string_view tag);

// How many of the tag's keywords occur in the lower-cased text.
int keywordCount(std::string_view tag, std::string_view lowered);

// The goal's tags: its library goal's when `libraryId` names one, else those
// of the library goal of the same name, else the two its words match best,
// from the first of its scorecards (its own, then `alsoIn`) they match at all.
std::vector<std::string> goalTags(const Goal& goal, const ScoreIndex& index);

}  // namespace lumaro
