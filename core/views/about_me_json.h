// The About me sections and their readings as the page reads them.
#pragma once

#include "plan/json_writer.h"
#include "views/about_me.h"

namespace lumaro {

void writeForMyEyesOnly(JsonWriter& out, const ForMyEyesOnlyView& view);
void writeGetToKnowMe(JsonWriter& out, const GetToKnowMeView& view);
void writeDeeper(JsonWriter& out, const DeeperView& view);
void writeProfile(JsonWriter& out, const ProfileView& view);

void writeTraitReadings(JsonWriter& out, const std::vector<TraitReading>& readings);
void writeGoalLines(JsonWriter& out, const std::vector<GoalLine>& lines);
void writeWords(JsonWriter& out, const std::vector<std::string_view>& words);

}  // namespace lumaro
